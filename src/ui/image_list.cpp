#include "image_list.h"

#include "art_pictures.h"
#include "model/grelt_statistics.h"
#include "model/player_color_container.h"

#include <QImage>

namespace {

const char* const fixed_pictures[image_list::fixed_image_count] = {
    "race_0", "race_1",      "race_2", "race_3",  "race_4",    "race_5",   "race_6",
    "race_7", "team_emblem", "skull",  "rank_up", "rank_down", "rank_same"};

QPixmap color_picture(const player_color_container& container) {
    constexpr int size = player_color_container::bitmap_size;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const color_value c = container.pixel(x, y);
            line[x] = qRgb(color_red(c), color_green(c), color_blue(c));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

image_list::image_list() {
    const QSize size(picture_size, picture_size);
    for (const char* name : fixed_pictures)
        add(render_art(QString::fromLatin1(name), size));
}

int image_list::add(const QPixmap& picture) {
    m_pixmaps.push_back(picture);
    m_icons.emplace_back(picture);
    return count() - 1;
}

void image_list::rebuild_color_images(grelt_statistics& league) {
    m_pixmaps.resize(fixed_image_count);
    m_icons.resize(fixed_image_count);
    for (const player_color_container_ptr& container : league.colors)
        if (container)
            container->image_index = add(color_picture(*container));
}
