#pragma once

#include "views/table_types.h"

#include <QKeySequence>
#include <QString>

#include <optional>

class QAction;
class QWidget;
class Tfrm_stats_manager;

// Where a command shows besides its keys and menus.
enum class command_place {
    window_keys,   // no button: keys of the whole window, if any
    toolbar,       // a toolbar button, and its keys if any
    list_keys,     // no button: keys of the statistics list alone
    hidden_button, // a button of its own beside the pages, made hidden and never shown
};

// The context menus that list a command, a bit each.
enum command_menus : unsigned {
    in_no_menu = 0,
    in_table_menu = 1,
    in_graph_menu = 2,
};

// A toolbar button's place in the band laid out for its design width.
struct toolbar_slot {
    int left = 0;
    int width = 0;
    bool in_view_group = false; // one of the exclusive view and graph buttons
    bool keep_to_right = false; // kept at its distance from the right edge
};

// One command of the main window: one row makes its action, and the action
// makes its button, keys and menu entries.
struct command_row {
    const char* name;    // object name of the button (the action's is name + "_action")
    const char* text;    // the action's text, as menus show it; "" takes the hint
    const char* hint;    // the button's hint, or the action's tool tip
    const char* picture; // art name; "" for none
    const char* keys;    // portable key texts, "; " between several; "" for none
    command_place place;
    unsigned menus;       // command_menus
    bool menu_end;        // listed at the end of its menus, after a separator
    toolbar_slot slot;    // for place toolbar and hidden_button (its width)
    std::optional<table_view> table; // for the table buttons: the table they show
    void (*run)(Tfrm_stats_manager&);
    // The desktop's own keys for the command, besides `keys`.
    QKeySequence::StandardKey standard_keys = QKeySequence::UnknownKey;
};

// The action of a row, owned by owner; its keys act in the whole window, or
// in owner alone for list_keys. Held keys do not repeat the command.
QAction* make_command_action(const command_row& row, QWidget* owner, Tfrm_stats_manager& window);
