#pragma once

#include "chart/scale_map.h"
#include "chart/view_3d_options.h"

#include <QPointF>
#include <QRectF>

// Where things land on the screen for one drawing of a chart: the scale maps
// from values to the plot box and, in 3-D, the projection of the box.
//
// The box has world coordinates in pixels: x from 0 (left) to width(), y
// from 0 (bottom) to height(), z from 0 (front) to depth(). Each series of a
// 3-D chart has its own depth slot; slot 0 is at the front.
class chart_geometry {
public:
    chart_geometry() = default;
    // area: where the box, depth included, has to fit. The value ranges are
    // those of the bottom and the left axis.
    chart_geometry(const QRectF& area, double x_min, double x_max, double y_min, double y_max,
                   const view_3d_options& view, int depth_slots);

    bool three_d() const { return m_view.enabled; }
    // One per series.
    int depth_slots() const { return m_depth_slots; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double depth() const { return m_depth; }
    const scale_map& x_map() const { return m_x_map; }
    const scale_map& y_map() const { return m_y_map; }
    double x_min() const { return m_x_map.value1(); }
    double x_max() const { return m_x_map.value2(); }
    double y_min() const { return m_y_map.value1(); }
    double y_max() const { return m_y_map.value2(); }
    bool x_visible(double x) const { return x >= x_min() && x <= x_max(); }

    QPointF project(double wx, double wy, double wz) const;
    // A series value on the front edge of its depth slot.
    QPointF to_pixel(double x, double y, int slot) const;
    double slot_front(int slot) const { return slot * m_slot_depth; }
    double slot_back(int slot) const { return (slot + 1) * m_slot_depth; }
    // The screen offset from a slot's front edge to its back edge (the
    // projection is linear, so it is the same everywhere).
    QPointF slot_depth_vector() const;
    // True when the slots further back are to be painted first.
    bool back_slots_first() const;
    // The rectangle of the flat view's plot (the front face in 3-D).
    QRectF front_rect() const;

private:
    view_3d_options m_view;
    scale_map m_x_map;
    scale_map m_y_map;
    double m_width = 0;
    double m_height = 0;
    double m_depth = 0;
    double m_slot_depth = 0;
    int m_depth_slots = 1;
    QPointF m_origin; // screen point of world (0, 0, 0), or of the box centre when turned
    double m_scale = 1;
    double m_cos_rotation = 1;
    double m_sin_rotation = 0;
    double m_cos_elevation = 1;
    double m_sin_elevation = 0;
};
