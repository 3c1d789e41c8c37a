#pragma once

#include <QPolygonF>

// Drops the points of a polyline that cannot show: of each run of three or
// more points in one pixel column only the lowest and the highest are kept,
// in their order. The ends of the line always stay. The drawn shape moves by
// less than a pixel.
QPolygonF thin_polyline(const QPolygonF& line);
