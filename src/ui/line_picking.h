#pragma once

#include <QPoint>

class QMenu;
class chart_widget;

// Adds to a graph's context menu the commands that pick one line out of the
// chart's lines (drawn over the others, which are dimmed): the line under
// the pointer at `at` by name when there is one, a submenu naming every line,
// and one to show all lines alike again.
void add_line_picking(QMenu& menu, chart_widget& chart, QPoint at);
