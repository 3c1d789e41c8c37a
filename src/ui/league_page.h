#pragma once

#include "model/model_pointers.h"
#include "ui/tab_control.h"

#include <memory>

class QTextBrowser;
class league_document;
struct league_story;

// The League page: the league's story as the core tells it, in the documents
// the command line prints (grelt-stats news, seasons and records): the
// latest week's results and standings with their movement and form and the
// week's news; the season archive; the records. One tab for each. Told
// afresh after each change of the league while it is in front; hidden, it
// lets the old league go.
class league_page : public tab_control {
    Q_OBJECT
public:
    // Listens to the document from here on.
    explicit league_page(league_document& document, QWidget* parent = nullptr);
    ~league_page() override;

    // Tells the story of league (none: says how to start one) and shows the
    // chosen tab's part of it. The story is told afresh at each call.
    void show_league(grelt_statistics_ptr league);

    QTextBrowser* text() const noexcept { return m_text; }

    enum tab : int { news_tab = 0, seasons_tab = 1, records_tab = 2 };

private:
    void show_tab();

    QTextBrowser* m_text;
    grelt_statistics_ptr m_league;
    std::unique_ptr<league_story> m_story;
};
