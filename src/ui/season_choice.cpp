/*
 * Holds one chosen season as an index and mirrors it in the pickers made here. A user's pick, a
 * new season list and a call to choose all end in show_choice, but only the pick emits picked.
 * Entry 0 of a picker stands for all seasons, so a picker's index is m_chosen plus one.
 */
#include "ui/season_choice.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

season_choice::season_choice(QObject* parent) : QObject(parent) {}

QComboBox* season_choice::make_picker(QWidget* parent) {
    auto* picker = new QComboBox(parent);
    picker->setObjectName(QStringLiteral("season_picker"));
    picker->setToolTip(QStringLiteral("The season the graphs and the season tables show"));
    picker->setAccessibleName(QStringLiteral("Season"));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    picker->setFocusPolicy(Qt::TabFocus);
    m_pickers.push_back(picker);
    // The parent may delete its picker before this object ends, so the pointer is dropped before
    // show_choice or fill could use it.
    connect(picker, &QObject::destroyed, this, [this, picker] { std::erase(m_pickers, picker); });
    connect(picker, &QComboBox::activated, this, [this](int index) {
        m_chosen = index - 1;
        show_choice();
        Q_EMIT picked();
    });
    fill(*picker);
    return picker;
}

void season_choice::set_seasons(std::vector<season_weeks> seasons) {
    const season_weeks* before = chosen();
    // The number is copied out because before points into m_seasons, which is replaced next.
    const int season = before != nullptr ? before->season : -1;
    m_seasons = std::move(seasons);
    for (QComboBox* picker : m_pickers)
        fill(*picker);
    // Until this call m_chosen is still an index into the old list. If seasons 3 and 4 become 4
    // and 5 with 4 chosen, the index goes from 1 to 0 and the pickers to entry 1.
    choose(season);
}

const season_weeks* season_choice::chosen() const {
    if (m_chosen < 0 || m_chosen >= static_cast<int>(m_seasons.size()))
        return nullptr;
    return &m_seasons[static_cast<std::size_t>(m_chosen)];
}

void season_choice::choose(int season) {
    const auto found = std::find_if(m_seasons.begin(), m_seasons.end(),
                                    [season](const season_weeks& s) { return s.season == season; });
    m_chosen = found == m_seasons.end() ? -1 : static_cast<int>(found - m_seasons.begin());
    show_choice();
}

void season_choice::show_choice() {
    for (QComboBox* picker : m_pickers) {
        const QSignalBlocker quiet(picker);
        picker->setCurrentIndex(m_chosen + 1);
    }
}

void season_choice::fill(QComboBox& picker) const {
    const QSignalBlocker quiet(&picker);
    picker.clear();
    picker.addItem(QString::fromLatin1(all_seasons));
    for (const season_weeks& s : m_seasons)
        picker.addItem(QStringLiteral("Season %1").arg(s.season));
    picker.setCurrentIndex(m_chosen + 1);
    picker.setEnabled(!m_seasons.empty());
}
