#pragma once

class grelt_statistics;

// What the player profile dialog needs of the main window.
class profile_host {
public:
    virtual ~profile_host() = default;
    // The open league, or null when there is none.
    virtual grelt_statistics* current_league() const = 0;
    // Before a deletion changes the league.
    virtual void league_about_to_change() {}
    // After a deletion: the player season "Rushing" table, tab 0 selected
    // without running the tab change handler.
    virtual void show_player_season_rushing() = 0;
};
