/*
 * Turns the model's packed colours into Qt's, one at a time or as a whole picture written straight
 * into the image's scan lines, whose Format_RGB32 pixels match QRgb.
 */
#include "ui/model_colors.h"

#include "model/player_color_container.h"

QColor to_qcolor(color_value color) {
    return QColor(color_red(color), color_green(color), color_blue(color));
}

QImage color_picture(const player_color_container& container) {
    constexpr int size = player_color_container::bitmap_size;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = to_qcolor(container.pixel(x, y)).rgb();
    }
    return image;
}
