#pragma once

#include "files/file_result.h"
#include "views/table_types.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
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
    // Publishes the league's site into folder, which the league document
    // then remembers as where it was published.
    std::function<file_result(const std::string& folder, const table_options&)> publish;
    // Sets the state of the menu's commands for the graph it is for (null:
    // the table), for as long as the menu lives.
    std::function<void(QMenu&, chart_widget*)> prepare_menu;
};

// A command of the window's context menus: its action, the menus that list
// it (command_menus) and whether it stands at their end, after a separator.
struct menu_command {
    QAction* action;
    unsigned menus;
    bool at_end;
};

class window_sharing : public QObject {
    Q_OBJECT
public:
    window_sharing(QWidget* window, stats_list_view* list, stats_table_model* model,
                   std::vector<chart_widget*> graphs, user_prompts& prompts, sharing_hooks hooks,
                   std::vector<menu_command> commands);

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
    // The commands of one menu, those at the end after a separator.
    void add_commands(QMenu& menu, unsigned which, bool at_end) const;

    QWidget* m_window;
    stats_list_view* m_list;
    stats_table_model* m_model;
    user_prompts& m_prompts;
    sharing_hooks m_hooks;
    std::vector<menu_command> m_commands;
};
