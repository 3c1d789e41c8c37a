#pragma once

#include <QPolygonF>

// Drops the points of a polyline that cannot show: of each run of points in
// one pixel column only the first, the lowest, the highest and the last are
// kept, in their order, so the drawn shape stays the same.
QPolygonF thin_polyline(const QPolygonF& line);
