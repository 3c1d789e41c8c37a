#pragma once

class chart_widget;
class grelt_statistics;
struct season_weeks;

// The team graphs and the view handling both main window charts share.

// Draws the team graph of tab (0..19): destroys every series of chart and
// makes one click series per team of the league, in list order, with marks
// as team_show_marks says, line pen 2 white (0 in 3-D), the team's primary
// colour and a label at a pseudo-random point (the C library's rand, never
// seeded); then sets the chart title. Season figures when season_graph is
// true, career figures otherwise. Without a league nothing changes at all.
// Given one season, only its weeks, counted from its start.
void draw_team_graph(chart_widget& chart, const grelt_statistics* league, int tab,
                     bool season_graph, bool team_show_marks,
                     const season_weeks* season = nullptr);

// The legend click of either chart: flips its 3-D view, whatever the mouse
// button, and returns the new state. The caller then shows or hides the
// rotate buttons accordingly and draws the graph again, which applies the
// pen width of the new view.
bool toggle_view_3d(chart_widget& chart);

// One step of the rotate buttons for one chart (the main window calls them
// for both charts, 3-D or not): the view stops being orthogonal; left turns
// by -10 degrees while the rotation is above 270, right by +10 while it is
// below 360. From the starting 345 the rotation thus ranges over 265..365.
void rotate_left_step(chart_widget& chart);
void rotate_right_step(chart_widget& chart);
