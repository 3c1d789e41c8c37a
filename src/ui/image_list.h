#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

class grelt_statistics;

// The table pictures, 32 x 32 each: thirteen fixed ones (the eight races,
// team emblem, skull, rank up, rank down, rank unchanged) and, after them,
// one colour picture per colour container of the league.
class image_list {
public:
    static constexpr int picture_size = 32;
    static constexpr int fixed_image_count = 13;

    image_list();

    int count() const noexcept { return static_cast<int>(m_pixmaps.size()); }
    bool contains(int index) const noexcept { return index >= 0 && index < count(); }
    // Valid indices only (see contains).
    const QPixmap& pixmap(int index) const { return m_pixmaps.at(static_cast<std::size_t>(index)); }
    const QIcon& icon(int index) const { return m_icons.at(static_cast<std::size_t>(index)); }

    // Appends a picture and returns its index.
    int add(const QPixmap& picture);

    // Drops every colour picture, then adds one per colour container of the
    // league in list order and stores its index in the container.
    void rebuild_color_images(grelt_statistics& league);

private:
    std::vector<QPixmap> m_pixmaps;
    std::vector<QIcon> m_icons;
};
