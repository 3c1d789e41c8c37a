#pragma once

#include "views/league_seasons.h"

#include <QObject>

#include <vector>

class QComboBox;
class QWidget;

// The season the graphs and the season tables show: "All seasons" (the
// whole history, as at start) or one season of the league. Each page that
// offers the choice has a picker of its own; all of them show the same choice.
class season_choice : public QObject {
    Q_OBJECT
public:
    explicit season_choice(QObject* parent = nullptr);

    // A new picker showing the choice, owned by parent.
    QComboBox* make_picker(QWidget* parent = nullptr);

    // The league's seasons, oldest first. The season chosen stays chosen when
    // the league still has it; otherwise the choice goes back to all seasons.
    void set_seasons(std::vector<season_weeks> seasons);
    const std::vector<season_weeks>& seasons() const noexcept { return m_seasons; }

    // The season chosen; null for all seasons.
    const season_weeks* chosen() const;
    // Chooses the season of that number, or all seasons for none the league has.
    void choose(int season);

    static inline const char* const all_seasons = "All seasons";

Q_SIGNALS:
    // The user picked another season in a picker.
    void picked();

private:
    void show_choice();
    void fill(QComboBox& picker) const;

    std::vector<season_weeks> m_seasons;
    // Index into m_seasons; -1 for all seasons.
    int m_chosen = -1;
    std::vector<QComboBox*> m_pickers;
};
