/*
 * Maps series values to screen points in two stages: the scale maps turn a value into box
 * coordinates, and project turns those into pixels. The constructor settles the box size, origin
 * and scale for one of three views: flat, orthogonal (depth drawn as a slanting offset) or turned
 * (rotated and tilted without perspective). Everything else goes through project, so the view is
 * chosen in one place for all points.
 */
#include "chart/chart_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Share of the depth that an orthogonal view moves right and up.
constexpr double slant = 0.70710678118654752;

double radians(int degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

chart_geometry::chart_geometry(const QRectF& area, double x_min, double x_max, double y_min,
                               double y_max, const view_3d_options& view, int depth_slots)
    : m_view(view) {
    // An area of negative size counts as zero, so the depth is never negative. The depth is shared
    // evenly among the slots.
    const double smaller_side = std::max(0.0, std::min(area.width(), area.height()));
    m_depth = view.enabled ? smaller_side * std::clamp(view.depth_percent, 0, 100) / 100.0 : 0;
    m_depth_slots = std::max(1, depth_slots);
    m_slot_depth = m_depth / m_depth_slots;

    if (!view.enabled) {
        m_width = area.width();
        m_height = area.height();
        m_origin = area.bottomLeft();
    } else if (view.orthogonal) {
        // Leaves room for the slanting depth: an area of 400 x 300 with 20 percent depth has depth
        // 60, which moves the back by about 42.4, so the front is about 357.6 x 257.6.
        m_width = std::max(1.0, area.width() - m_depth * slant);
        m_height = std::max(1.0, area.height() - m_depth * slant);
        m_origin = area.bottomLeft();
    } else {
        m_width = area.width();
        m_height = area.height();
        m_cos_rotation = std::cos(radians(view.rotation));
        m_sin_rotation = std::sin(radians(view.rotation));
        m_cos_elevation = std::cos(radians(view.elevation));
        m_sin_elevation = std::sin(radians(view.elevation));
        // Turn the box about its centre at scale 1, then scale and centre its
        // outline in the area.
        m_origin = QPointF(0, 0);
        m_scale = 1;
        double left = 0, right = 0, top = 0, bottom = 0;
        // The bits of the number choose the corner: 1 is right, 2 is top, 4 is back, so corner 5
        // is the bottom right at the back. project needs the sizes, angles, origin and scale set
        // above.
        for (int corner = 0; corner < 8; ++corner) {
            const QPointF p = project(corner & 1 ? m_width : 0, corner & 2 ? m_height : 0,
                                      corner & 4 ? m_depth : 0);
            left = corner == 0 ? p.x() : std::min(left, p.x());
            right = corner == 0 ? p.x() : std::max(right, p.x());
            top = corner == 0 ? p.y() : std::min(top, p.y());
            bottom = corner == 0 ? p.y() : std::max(bottom, p.y());
        }
        const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
        const double fit_x = bounds.width() > 0 ? area.width() / bounds.width() : 1;
        const double fit_y = bounds.height() > 0 ? area.height() / bounds.height() : 1;
        // The smaller ratio makes the outline fit both ways. As the outline was measured from
        // origin 0 at scale 1, its centre lands at origin + centre * scale, which the next line
        // solves for the area's centre.
        m_scale = std::min(fit_x, fit_y);
        m_origin = area.center() - bounds.center() * m_scale;
    }
    // The maps need the final box size, which the orthogonal view has reduced.
    m_x_map = scale_map(x_min, x_max, 0, m_width);
    m_y_map = scale_map(y_min, y_max, 0, m_height);
}

QPointF chart_geometry::project(double wx, double wy, double wz) const {
    // World y grows upwards and screen y downwards, hence the minus sign here and below.
    if (!m_view.enabled)
        return {m_origin.x() + wx, m_origin.y() - wy};
    if (m_view.orthogonal)
        return {m_origin.x() + wx + wz * slant, m_origin.y() - wy - wz * slant};
    // Measured from the box centre, so that the turns leave the centre in place.
    const double x = wx - m_width / 2;
    const double y = wy - m_height / 2;
    const double z = wz - m_depth / 2;
    // Turn about the vertical axis, then tilt about the horizontal one; the
    // back of the box goes right and up at the starting angles.
    const double turned_x = x * m_cos_rotation - z * m_sin_rotation;
    const double turned_z = x * m_sin_rotation + z * m_cos_rotation;
    const double tilted_y = y * m_cos_elevation - turned_z * m_sin_elevation;
    return {m_origin.x() + m_scale * turned_x, m_origin.y() - m_scale * tilted_y};
}

QPointF chart_geometry::to_pixel(double x, double y, int slot) const {
    return project(m_x_map.transform(x), m_y_map.transform(y), slot_front(slot));
}

QPointF chart_geometry::slot_depth_vector() const {
    // The subtraction cancels the origin, leaving only the offset.
    return project(0, 0, m_slot_depth) - project(0, 0, 0);
}

bool chart_geometry::back_slots_first() const {
    if (!m_view.enabled || m_view.orthogonal)
        return true;
    // Depth comes towards the viewer once the box is turned past the side.
    return m_cos_rotation >= 0;
}

QRectF chart_geometry::front_rect() const {
    // Spanned by the top left and bottom right front corners; turning can swap their sides on the
    // screen, and normalized puts them back in order.
    return QRectF(project(0, m_height, 0), project(m_width, 0, 0)).normalized();
}
