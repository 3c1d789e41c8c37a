/*
 * Keeps one axis's range and turns value ranges into readable ticks. The chart gets a round step
 * from nice_step, then hands that same step to ticks for the values and to format_tick for their
 * text, so the labels show just the decimals the step needs. These helpers are static and never
 * read the axis's own range.
 */
#include "chart/chart_axis.h"

#include <algorithm>
#include <cmath>

chart_axis::chart_axis() {
    label_font.setFamily("Arial");
    label_font.setPixelSize(11);
}

void chart_axis::set_range(double min, double max) {
    m_automatic = false;
    m_minimum = std::min(min, max);
    m_maximum = std::max(min, max);
}

double chart_axis::nice_step(double span, int max_ticks, bool whole) {
    if (!(span > 0) || !std::isfinite(span) || max_ticks < 1)
        return 1;
    // A span of 100 with at most 8 ticks gives raw 12.5 and magnitude 10: 10 is too small, so the
    // step is 20. Where even 5 * magnitude falls short, the preset 10 * magnitude stands.
    const double raw = span / max_ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= raw * (1 - 1e-9)) {
            step = factor * magnitude;
            break;
        }
    return whole ? std::max(1.0, step) : step;
}

std::vector<double> chart_axis::ticks(double min, double max, double step) {
    std::vector<double> result;
    if (!(step > 0) || !(max >= min))
        return result;
    const double slack = step * 1e-9;
    const double first = std::ceil(min / step - 1e-9);
    const double last = std::floor(max / step + 1e-9);
    // A range far wider than its step would only produce unreadable labels.
    if (last - first > 1000)
        return result;
    for (double n = first; n <= last; ++n) {
        double value = n * step;
        if (std::abs(value) < slack)
            value = 0; // no "-0"
        result.push_back(value);
    }
    return result;
}

QString chart_axis::format_tick(double value, double step, QChar separator) {
    int decimals = 0;
    // A step of 0.05 gives ceil(1.30) = 2 decimals; the slack keeps a step of 0.1 at one.
    if (step > 0 && step < 1)
        decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), separator);
}

QString chart_axis::format_value(double value, QChar separator) {
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 5).replace(QLatin1Char('.'), separator);
}
