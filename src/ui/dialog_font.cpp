/*
 * Builds a font whose size is given in pixels rather than points.
 */
#include "dialog_font.h"

QFont dialog_font() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
