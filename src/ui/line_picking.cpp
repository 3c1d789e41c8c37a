/*
 * Builds the menu commands that set or clear a chart's picked title. A line is known by its title
 * alone, so lines of the same title are picked together and an empty title means that none is
 * picked.
 */
#include "ui/line_picking.h"

#include "chart/chart_widget.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <set>

namespace {

// Picks the line of that title, or none when it is the one picked already.
void add_pick(QMenu& menu, chart_widget& chart, const QString& caption, const QString& title) {
    QAction* pick = menu.addAction(caption);
    pick->setCheckable(true);
    pick->setChecked(chart.picked_title() == title);
    QPointer<chart_widget> guarded(&chart);
    // triggered hands over the new check state: choosing the line already picked unchecks it and
    // so clears the pick. The guard covers a chart destroyed while the menu is still there.
    QObject::connect(pick, &QAction::triggered, &menu, [guarded, title](bool on) {
        if (guarded)
            guarded->set_picked_title(on ? title : QString());
    });
}

} // namespace

void add_line_picking(QMenu& menu, chart_widget& chart, QPoint at) {
    if (chart.series_count() == 0)
        return;
    const chart_widget::point_hit hit = chart.point_at(at, chart_widget::tip_tolerance);
    if (hit.series != nullptr)
        add_pick(menu, chart, QStringLiteral("Pick out %1").arg(hit.series->title()),
                 hit.series->title());
    QMenu* lines = menu.addMenu(QStringLiteral("Pick out a line"));
    lines->setObjectName(QStringLiteral("pick_out_menu"));
    std::set<QString> named;
    for (int i = 0; i < chart.series_count(); ++i) {
        const QString& title = chart.series(i)->title();
        // insert reports false for a title seen before, so two lines called "A" give one entry.
        if (named.insert(title).second)
            add_pick(*lines, chart, title, title);
    }
    QAction* all = menu.addAction(QStringLiteral("Show all lines alike"));
    all->setEnabled(!chart.picked_title().isEmpty());
    QPointer<chart_widget> guarded(&chart);
    QObject::connect(all, &QAction::triggered, &menu, [guarded] {
        if (guarded)
            guarded->set_picked_title(QString());
    });
}
