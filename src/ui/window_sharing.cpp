/*
 * Builds the right-click menus of the statistics list and the graphs, and carries out copying,
 * exporting, graph saving and report publishing. The constructor connects each widget to a menu
 * that is built anew for every click. The three commands that write files take the same path: open
 * the dialog in the remembered folder, stop quietly on an empty path, remember the folder, write,
 * and show the reason if that fails. The league, the table's title and its options are asked for
 * through the hooks when a command runs, so nothing here keeps a copy that could go stale.
 */
#include "ui/window_sharing.h"

#include "chart/chart_widget.h"
#include "ui/dialog_folders.h"
#include "ui/file_names.h"
#include "ui/graph_saving.h"
#include "ui/line_picking.h"
#include "ui/stats_list_view.h"
#include "ui/stats_table_model.h"
#include "ui/table_export.h"
#include "ui/user_prompts.h"
#include "ui/window_actions.h"
#include "views/output_formats.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>

namespace {

const QString export_title = QStringLiteral("Export table");
const QString graph_title = QStringLiteral("Save graph");
const QString graph_filter = QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg)");
const QString report_title = QStringLiteral("Publish report (choose the report's folder name)");

void show_menu(QMenu* menu, QWidget* over, const QPoint& at) {
    // Ends the ownership that table_menu and graph_menu hand over. popup returns at once, so the
    // caller has no later point at which to delete the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(over->mapToGlobal(at));
}

} // namespace

// The new object belongs to window. The list, the model and the prompts are only pointed to and
// have to outlive it.
window_sharing::window_sharing(QWidget* window, stats_list_view* list, stats_table_model* model,
                               std::vector<chart_widget*> graphs, user_prompts& prompts,
                               sharing_hooks hooks, std::vector<menu_command> commands)
    : QObject(window), m_window(window), m_list(list), m_model(model), m_prompts(prompts),
      m_hooks(std::move(hooks)), m_commands(std::move(commands)) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, as with any Qt scroll area, so the
    // viewport and not the list maps it to the screen.
    connect(list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { show_menu(table_menu(), m_list->viewport(), at); });
    for (chart_widget* graph : graphs) {
        graph->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(graph, &QWidget::customContextMenuRequested, this,
                [this, graph](const QPoint& at) { show_menu(graph_menu(*graph, at), graph, at); });
    }
}

// Keeps the order of m_commands. The test is on bits, so a command with menus 1 | 2 = 3 is listed
// in both the table's and the graph's menu.
void window_sharing::add_commands(QMenu& menu, unsigned which, bool at_end) const {
    for (const menu_command& command : m_commands)
        if ((command.menus & which) != 0 && command.at_end == at_end)
            menu.addAction(command.action);
}

QMenu* window_sharing::table_menu() {
    auto* menu = new QMenu(m_list);
    add_commands(*menu, in_table_menu, false);
    // Needs no check for commands on either side: by default QMenu does not draw a separator that
    // leads, trails or follows another.
    menu->addSeparator();
    add_commands(*menu, in_table_menu, true);
    // Called last, when the menu holds all its commands for the hook to find.
    if (m_hooks.prepare_menu)
        m_hooks.prepare_menu(*menu, nullptr);
    return menu;
}

QMenu* window_sharing::graph_menu(chart_widget& graph, QPoint at) {
    auto* menu = new QMenu(&graph);
    add_commands(*menu, in_graph_menu, false);
    menu->addSeparator();
    add_line_picking(*menu, graph, at);
    menu->addSeparator();
    add_commands(*menu, in_graph_menu, true);
    if (m_hooks.prepare_menu)
        m_hooks.prepare_menu(*menu, &graph);
    return menu;
}

// Gives the selected rows in ascending order, or every row when none is selected. The numbers
// index the model's contents, so the list has to show the rows in the model's own order.
std::vector<std::size_t> window_sharing::chosen_rows() const {
    std::vector<std::size_t> rows;
    if (const QItemSelectionModel* selection = m_list->selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows.push_back(static_cast<std::size_t>(index.row()));
    // The selection model promises no order: rows picked as 5, then 2, have to come out as 2, 5.
    std::sort(rows.begin(), rows.end()); // as the list shows them, top to bottom
    if (rows.empty())
        for (std::size_t r = 0; r < m_model->contents().rows.size(); ++r)
            rows.push_back(r);
    return rows;
}

void window_sharing::copy_table() {
    if (m_model->contents().columns.empty())
        return; // nothing shown yet
    QApplication::clipboard()->setText(table_copy_text(m_model->contents(), chosen_rows()));
}

void window_sharing::export_shown_table() {
    if (m_model->contents().columns.empty()) {
        m_prompts.message(m_window, QStringLiteral("There is no table to export yet."));
        return;
    }
    const std::string title = m_hooks.table_title ? m_hooks.table_title() : std::string();
    // "Player Season Stats - Rushing" becomes "player-season-stats-rushing". The " - " is replaced
    // before the single spaces, which would otherwise leave three hyphens in a row.
    QString suggested =
        QString::fromStdString(title).toLower().replace(QStringLiteral(" - "), QStringLiteral("-"));
    suggested.replace(QLatin1Char(' '), QLatin1Char('-'));
    start_in_remembered_folder(m_prompts, file_dialog::export_table);
    const QString path =
        m_prompts.save_file(m_window, export_title, table_export_filter(), QStringLiteral("csv"),
                            suggested + QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    remember_folder(file_dialog::export_table, path);
    // The file holds what grelt-stats writes, whatever the desktop's separator.
    const table shown = m_model->made_again(shared_decimal_separator);
    if (const file_result saved = export_table(shown, title, path); !saved)
        m_prompts.message(m_window,
                          QStringLiteral("Failed to export the table to %1\n\n%2")
                              .arg(path, QString::fromStdString(saved.reason)),
                          user_prompts::icon::error);
}

void window_sharing::save_graph(chart_widget& graph) {
    start_in_remembered_folder(m_prompts, file_dialog::save_graph);
    const QString path = m_prompts.save_file(m_window, graph_title, graph_filter,
                                             QStringLiteral("png"), QStringLiteral("graph.png"));
    if (path.isEmpty())
        return;
    remember_folder(file_dialog::save_graph, path);
    // The leading :: reaches the free function; the plain name would find this member instead.
    if (const file_result saved = ::save_graph(graph, path); !saved)
        m_prompts.message(m_window,
                          QStringLiteral("Failed to save the graph to %1\n\n%2")
                              .arg(path, QString::fromStdString(saved.reason)),
                          user_prompts::icon::error);
}

void window_sharing::publish_report() {
    // A hook that is not set counts the same as having no league.
    const grelt_statistics* league = m_hooks.league ? m_hooks.league() : nullptr;
    if (league == nullptr) {
        m_prompts.message(m_window, QStringLiteral("Invalid Stats Handle"));
        return;
    }
    start_in_remembered_folder(m_prompts, file_dialog::publish_report);
    // A save dialog without filter or suffix serves to name a folder, so the name comes back with
    // no extension asked for.
    const QString folder =
        m_prompts.save_file(m_window, report_title, QString(), QString(), QStringLiteral("report"));
    if (folder.isEmpty())
        return;
    remember_folder(file_dialog::publish_report, folder);
    // publish is the one hook called without a test, so it must be set: calling an empty
    // std::function throws. Without table_flags the report gets default options.
    const file_result written = m_hooks.publish(
        file_system_path(folder), m_hooks.table_flags ? m_hooks.table_flags() : table_options{});
    if (!written)
        m_prompts.message(m_window,
                          QStringLiteral("Failed to publish the report in %1: %2")
                              .arg(folder, QString::fromStdString(written.reason)),
                          user_prompts::icon::error);
    else
        m_prompts.message(m_window,
                          QStringLiteral("The report is in %1 (open index.html).").arg(folder));
}

