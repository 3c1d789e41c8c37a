/*
 * Separates numbered slots from the drawings behind them, so that several slots can share one
 * pixmap and icon. The constructor and add draw at once through keep. rebuild_color_images only
 * numbers the containers, and picture draws for such a slot when it is first asked for, which is
 * why it may change the mutable members from a const call.
 */
#include "image_list.h"

#include "art_pictures.h"
#include "model/grelt_statistics.h"
#include "model/player_color_container.h"
#include "model_colors.h"
#include "views/table_pictures.h"

image_list::image_list() {
    const QSize size(picture_size, picture_size);
    for (std::string_view name : table_images::fixed_names)
        add(render_art(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                       size));
}

int image_list::keep(const QPixmap& picture) const {
    // Selected rows show the pictures as they are, not tinted.
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected);
    m_drawn.push_back({picture, icon});
    return static_cast<int>(m_drawn.size()) - 1;
}

int image_list::add(const QPixmap& picture) {
    m_slots.push_back({keep(picture), {}});
    return count() - 1;
}

void image_list::rebuild_color_images(grelt_statistics& league) {
    // The fixed pictures are the first drawn, and only they stay.
    m_slots.resize(fixed_image_count);
    // The same count fits both lists because the constructor makes one drawing per slot. Whatever
    // add appended later goes too.
    m_drawn.resize(fixed_image_count);
    m_by_colors.clear();
    m_slots.reserve(m_slots.size() + league.colors.size());
    for (const player_color_container_ptr& container : league.colors) {
        if (!container)
            continue;
        m_slots.push_back({-1, container});
        // A null container gets no slot, so the numbers run on without gaps.
        container->image_index = count() - 1;
    }
}

const image_list::drawn_picture& image_list::picture(int index) const {
    slot& wanted = m_slots.at(static_cast<std::size_t>(index));
    if (wanted.drawn < 0) {
        const player_color_container& container = *wanted.source;
        // The list holds slot numbers, since the bitmap to compare hangs on the slot's source. If
        // slots 40 and 57 match in colours and pixels, 57 takes over the drawing of 40.
        std::vector<int>& same_colors = m_by_colors[{container.outer_color, container.inner_color}];
        // Pixels written by a file may differ from the colours' own drawing.
        for (const int drawn : same_colors)
            if (m_slots[static_cast<std::size_t>(drawn)].source->bitmap == container.bitmap) {
                wanted.drawn = m_slots[static_cast<std::size_t>(drawn)].drawn;
                break;
            }
        if (wanted.drawn < 0) {
            wanted.drawn = keep(QPixmap::fromImage(color_picture(container)));
            same_colors.push_back(index);
        }
    }
    return m_drawn[static_cast<std::size_t>(wanted.drawn)];
}
