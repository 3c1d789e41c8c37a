#pragma once

#include "model/model_pointers.h"

#include <vector>

class chart_widget;
struct season_weeks;

// Draws the player graph of tab (0..10) for the chosen players (the players
// of the selected table rows, top to bottom; none without a league):
// destroys every series of chart and makes one click series per player, with
// marks as player_show_marks says, x counting from the player's first week
// played, labels "week/season", line pen 2 white (0 in 3-D), the player's
// primary colour (players of one team share it) and a label at a
// pseudo-random point; then sets the chart title, "Season - ..." or
// "Career - ..." by season_graph (empty when nothing was plotted).
// With own_colors each line gets a colour of its own instead, and the legend
// keeps the team colour in the swatch with the line's colour across it.
// Given one season, only its weeks, counted from its start.
void draw_player_graph(chart_widget& chart, const std::vector<grelt_player_ptr>& chosen, int tab,
                       bool season_graph, bool player_show_marks, bool own_colors = false,
                       const season_weeks* season = nullptr);

// Gives the lines drawn colours of their own, or their team's colours back,
// keeping everything else of the drawing (points, labels, view).
void color_player_lines(chart_widget& chart, bool own_colors);
