#pragma once

#include "views/table_types.h"

#include <QKeySequence>

#include <optional>

class QAction;
class QWidget;
class Tfrm_stats_manager;

// The context menus that list a command, a bit each.
enum command_menus : unsigned {
    in_no_menu = 0,
    in_table_menu = 1,
    in_graph_menu = 2,
};

// One command of the main window: one row makes its action, and the action
// makes its keys and menu entries, and its button where the toolbar gives
// the command a place (window_layout.h).
struct command_row {
    const char* name;            // object name of the button (the action's is name + "_action")
    const char* text = "";       // the action's text, as menus show it; "" takes the hint
    const char* hint = "";       // the button's hint, or the action's tool tip
    const char* picture = "";    // art name; "" for none
    const char* keys = "";       // portable key texts, "; " between several; "" for none
    bool list_keys = false;      // its keys act in the statistics list alone, not the whole window
    bool in_view_group = false;  // one of the exclusive view and graph buttons: one is down
    unsigned menus = in_no_menu; // command_menus
    bool menu_end = false;       // listed at the end of its menus, after a separator
    std::optional<table_view> table = {}; // for the table buttons: the table they show
    void (*run)(Tfrm_stats_manager&) = nullptr;
    // The desktop's own keys for the command, besides `keys`.
    QKeySequence::StandardKey standard_keys = QKeySequence::UnknownKey;
};

// The action of a row, owned by owner; its keys act in the whole window, or
// in owner alone for list_keys. Held keys do not repeat the command.
QAction* make_command_action(const command_row& row, QWidget* owner, Tfrm_stats_manager& window);
