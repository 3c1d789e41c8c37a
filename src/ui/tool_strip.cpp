/*
 * Keeps a list of placed buttons and moves each one when it is added and again at every resize.
 */
#include "tool_strip.h"

#include <QAbstractButton>

tool_strip::tool_strip(int design_width, int height, QWidget* parent)
    : QFrame(parent), m_design_width(design_width) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setFixedHeight(height);
    setMinimumWidth(design_width);
}

void tool_strip::place(QAbstractButton* button, int left, int top, bool keep_to_right) {
    button->setParent(this);
    m_buttons.push_back({button, left, top, keep_to_right});
    arrange(m_buttons.back());
}

void tool_strip::arrange(const placed_button& placed) {
    // With a design width of 800, a button at 700 keeps 100 to the right edge, so at width 1000 it
    // moves to 900.
    const int left = placed.keep_to_right ? width() - (m_design_width - placed.left) : placed.left;
    placed.button->move(left, placed.top);
}

void tool_strip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    for (const placed_button& placed : m_buttons)
        arrange(placed);
}
