#pragma once

#include "model/color.h"
#include "model/model_pointers.h"
#include "views/table_pictures.h"

#include <QIcon>
#include <QPixmap>

#include <deque>
#include <map>
#include <utility>
#include <vector>

class grelt_statistics;

// The table pictures, 32 x 32 each, numbered as table_images gives: the
// fixed ones and, after them, one colour picture per colour container.
class image_list {
public:
    static constexpr int picture_size = 32;
    static constexpr int fixed_image_count = table_images::fixed_count;

    image_list();

    int count() const noexcept { return static_cast<int>(m_slots.size()); }
    bool contains(int index) const noexcept { return index >= 0 && index < count(); }
    // Valid indices only (see contains).
    const QPixmap& pixmap(int index) const { return picture(index).pixmap; }
    const QIcon& icon(int index) const { return picture(index).icon; }

    // Appends a picture and returns its index.
    int add(const QPixmap& picture);

    // Drops every colour picture, then gives each colour container of the
    // league in list order the next index and stores it in the container.
    // A colour picture is drawn when first asked for, once for all the
    // containers of the same colours and pixels: a league of tens of
    // thousands of players shows a few dozen of them.
    void rebuild_color_images(grelt_statistics& league);

private:
    struct drawn_picture {
        QPixmap pixmap;
        QIcon icon;
    };
    struct slot {
        int drawn = -1; // into m_drawn; -1 until first asked for
        player_color_container_ptr source;
    };
    const drawn_picture& picture(int index) const;
    int keep(const QPixmap& picture) const;

    // Mutable: drawing a picture when it is first asked for changes nothing
    // anyone can see. A deque, so what pixmap and icon return stays put.
    mutable std::vector<slot> m_slots;
    mutable std::deque<drawn_picture> m_drawn;
    // The colour pictures drawn so far, by their two colours.
    mutable std::map<std::pair<color_value, color_value>, std::vector<int>> m_by_colors;
};
