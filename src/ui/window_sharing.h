#pragma once

#include "views/table_types.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QWidget;
class chart_widget;
class grelt_statistics;
class stats_list_view;
class stats_table_model;
class user_prompts;

// What the sharing commands ask of the main window.
struct sharing_hooks {
    std::function<const grelt_statistics*()> league; // null without one
    std::function<std::string()> table_title;        // "Player Season Stats - Rushing"
    std::function<table_options()> table_flags;      // as the options dialog has them
    std::function<std::string()> league_file;        // its path, "" before it is saved
    std::function<void()> open_profile;              // of the selected row
    std::function<void(chart_widget&)> toggle_3d;    // as a click on its legend
};

// Giving the league away from the window: Ctrl+C on the table copies its
// selected rows (all without a selection) as tab-separated text; "Export
// table…" writes the shown table as CSV, HTML or Markdown; "Save graph…"
// writes a graph as PNG or SVG; "Publish report…" writes the league's web
// site. The table and each graph get a context menu with these commands.
class window_sharing : public QObject {
    Q_OBJECT
public:
    window_sharing(QWidget* window, stats_list_view* list, stats_table_model* model,
                   std::vector<chart_widget*> graphs, user_prompts& prompts, sharing_hooks hooks);

    // The menus as the right mouse button shows them; the caller owns them.
    QMenu* table_menu();
    // The graph's menu, for a click at `at` (in the graph's own pixels).
    QMenu* graph_menu(chart_widget& graph, QPoint at = QPoint(-1, -1));

public Q_SLOTS:
    void copy_table();
    void export_shown_table();
    void save_graph(chart_widget& graph);
    void publish_report();

private:
    std::vector<std::size_t> chosen_rows() const;

    QWidget* m_window;
    stats_list_view* m_list;
    stats_table_model* m_model;
    user_prompts& m_prompts;
    sharing_hooks m_hooks;
};
