#pragma once

#include "model/color.h"

#include <QColor>
#include <QImage>

class player_color_container;

// The model keeps colours as 0x00BBGGRR values; the screen wants QColor.
QColor to_qcolor(color_value color);

// The 32 x 32 colour picture of a container, as the tables and the profile
// show it.
QImage color_picture(const player_color_container& container);
