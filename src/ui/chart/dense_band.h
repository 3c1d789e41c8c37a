#pragma once

#include <QList>
#include <QPolygonF>
#include <QRect>

// What a polyline with more points than pixel columns covers: per pixel
// column the span from its highest to its lowest pixel, widened by
// half_width on every side, as one polygon with pixel-aligned steps. Filling
// it draws such a line as the stroke would, in a fraction of the time.
// With a sweep, the band covers the line moved along it too (a 3-D ribbon).
QPolygonF dense_band(const QPolygonF& line, double half_width, QPointF sweep = {});

// The pixels that filling dense_band takes, as runs of whole columns: where
// the painter only moves, filling these rects is far quicker than the
// polygon.
QList<QRect> dense_band_pixels(const QPolygonF& line, double half_width, QPointF sweep = {});

// True when a polyline has at least as many points as the pixel columns it
// spans, so that a band draws it as well as a stroke.
bool is_dense(const QPolygonF& line);
