/*
 * Ties a line's click and mark text handlers together through label_index: a click stores the
 * index and repaints, and the text handler compares each point with it. Both handlers capture
 * this, so they must not be called once the series is gone.
 */
#include "ui/click_series.h"

TClickSeries::TClickSeries(chart_widget* owner, const QString& label_text)
    : line_series(owner), label_text(label_text) {
    on_click = [this](chart_series& sender, int index, Qt::MouseButton button,
                      Qt::KeyboardModifiers shift,
                      QPoint position) { series_click(sender, index, button, shift, position); };
    on_get_mark_text = [this](chart_series& sender, int index, QString& mark_text) {
        series_get_mark_text(sender, index, mark_text);
    };
    // It gives each point its label or nothing, whatever the point's value.
    mark_handler_ignores_value = true;
}

void TClickSeries::series_click(chart_series& sender, int index, Qt::MouseButton,
                                Qt::KeyboardModifiers, QPoint) {
    label_index = index;
    sender.repaint();
}

void TClickSeries::series_get_mark_text(chart_series& sender, int index, QString& mark_text) {
    // The replacement is stored, so the points asked about afterwards are compared with the same
    // index.
    if (label_index == 0)
        label_index = sender.last_visible_index();
    mark_text = index == label_index ? label_text : QString();
}
