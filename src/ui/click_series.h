#pragma once

#include "chart/line_series.h"

#include <QString>

// A line series with one label, its own name, at one of its points; a click
// on another point of the line moves the label there.
class TClickSeries : public line_series {
public:
    // Owned by owner; drawn once its parent chart is set.
    TClickSeries(chart_widget* owner, const QString& label_text);

    // Moves the label to the clicked point and repaints.
    void series_click(chart_series& sender, int index, Qt::MouseButton button,
                      Qt::KeyboardModifiers shift, QPoint position);
    // Only the labelled point gets a mark. A label_index of 0 means "no point
    // chosen" and is first replaced by the last visible point (-1 when none is
    // visible); an index past the last point shows no label at all.
    void series_get_mark_text(chart_series& sender, int index, QString& mark_text);

    QString label_text;
    int label_index = 0;
};
