#pragma once

#include "model/color.h"

#include <string>

// A colour as CSS and SVG write it: "#rrggbb".
std::string css_color(color_value color);
