#pragma once

#include "model/model_pointers.h"

class grelt_statistics;

// What the player profile dialog needs of the main window.
class profile_host {
public:
    virtual ~profile_host() = default;
    // The open league, or null when there is none.
    virtual grelt_statistics* current_league() const = 0;
    // Deletes a dead player from the league, confirmed by the user; the
    // window shows the league without him as it shows any change.
    virtual void remove_player(const grelt_player_ptr& player) = 0;
};
