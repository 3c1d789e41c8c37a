#pragma once

#include "views/table_types.h"

#include <QString>

#include <optional>

class QAction;
class QWidget;
class Tfrm_stats_manager;

// Where a command shows besides its keys.
enum class command_place {
    keys_only,  // keys of the whole window
    toolbar,    // a toolbar button, and its keys if any
    list_keys,  // keys of the statistics list alone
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
    const char* hint;    // the button's hint, or the action's text
    const char* picture; // art name; "" for none
    const char* keys;    // portable key texts, "; " between several; "" for none
    command_place place;
    toolbar_slot slot;                // for place toolbar
    std::optional<table_view> table;  // for the table buttons: the table they show
    void (*run)(Tfrm_stats_manager&);
};

// The action of a row, owned by owner; its keys act in the whole window, or
// in owner alone for list_keys. Held keys do not repeat the command.
QAction* make_command_action(const command_row& row, QWidget* owner, Tfrm_stats_manager& window);
