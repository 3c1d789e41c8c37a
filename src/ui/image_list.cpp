#include "image_list.h"

#include "art_pictures.h"
#include "model/grelt_statistics.h"
#include "model/player_color_container.h"
#include "model_colors.h"

#include <map>
#include <utility>

namespace {

const char* const fixed_pictures[image_list::fixed_image_count] = {
    "race_0", "race_1",      "race_2", "race_3",  "race_4",    "race_5",   "race_6",
    "race_7", "team_emblem", "skull",  "rank_up", "rank_down", "rank_same"};

} // namespace

image_list::image_list() {
    const QSize size(picture_size, picture_size);
    for (const char* name : fixed_pictures)
        add(render_art(QString::fromLatin1(name), size));
}

int image_list::add(const QPixmap& picture) {
    m_pixmaps.push_back(picture);
    // Selected rows show the pictures as they are, not tinted.
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected);
    m_icons.push_back(icon);
    return count() - 1;
}

void image_list::rebuild_color_images(grelt_statistics& league) {
    m_pixmaps.resize(fixed_image_count);
    m_icons.resize(fixed_image_count);
    // Every player has a container of its own, but most share their two
    // colours: equal pictures are drawn once and shared, so a league of tens
    // of thousands of players does not hold as many bitmaps.
    struct drawn_picture {
        int index;
        const player_color_container* source;
    };
    std::map<std::pair<color_value, color_value>, drawn_picture> drawn;
    for (const player_color_container_ptr& container : league.colors) {
        if (!container)
            continue;
        const std::pair colors{container->outer_color, container->inner_color};
        const auto found = drawn.find(colors);
        if (found != drawn.end() && found->second.source->bitmap == container->bitmap) {
            m_pixmaps.push_back(m_pixmaps[static_cast<std::size_t>(found->second.index)]);
            m_icons.push_back(m_icons[static_cast<std::size_t>(found->second.index)]);
        } else {
            drawn.insert_or_assign(colors, drawn_picture{count(), container.get()});
            add(QPixmap::fromImage(color_picture(*container)));
        }
        container->image_index = count() - 1;
    }
}
