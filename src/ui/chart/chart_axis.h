#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

// One axis of a chart: its range (automatic from the drawn series, or set)
// and the look of its labels. Also the tick arithmetic the chart uses.
class chart_axis {
public:
    chart_axis();

    bool automatic() const { return m_automatic; }
    // Follows the drawn series again.
    void set_automatic() { m_automatic = true; }
    // Fixes the range; min and max may come in either order.
    void set_range(double min, double max);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    QFont label_font;
    QColor label_color = Qt::white;
    bool visible = true;
    // Between the whole and the decimals of the labels.
    QChar decimal_separator = QLatin1Char('.');

    // The round step (1, 2 or 5 times a power of ten) that cuts span into at
    // most max_ticks parts; 1 for an empty span. Whole (values that only
    // count) makes it at least 1.
    static double nice_step(double span, int max_ticks, bool whole = false);
    // The multiples of step inside [min, max] (ends included, with a little
    // slack for rounding).
    static std::vector<double> ticks(double min, double max, double step);
    // A tick value with just the decimals its step needs.
    static QString format_tick(double value, double step, QChar separator = QLatin1Char('.'));
    // A point's value: whole numbers as they are, others to five significant
    // digits.
    static QString format_value(double value, QChar separator = QLatin1Char('.'));

private:
    bool m_automatic = true;
    double m_minimum = 0;
    double m_maximum = 1;
};
