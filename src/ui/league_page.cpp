/*
 * Turns a league into a story once and shows one part of it as HTML, chosen by the tab. A change
 * of the document or a direct call reaches show_league, which rebuilds the story and ends in
 * show_tab; a change of tab goes to show_tab alone and reuses the story. While the page is hidden,
 * a change passes in a null league, so the page must be given the league again when it comes to
 * the front.
 */
#include "ui/league_page.h"

#include "document/league_document.h"
#include "model/grelt_statistics.h"
#include "story/league_story.h"
#include "ui/story_html.h"
#include "views/story_document.h"

#include <QTextBrowser>

namespace {

// Lime headings and white text on black, as the tables show the league.
const QString page_style = QStringLiteral(
    "h1 { color: #00ff00; font-size: 20px; } h2 { color: #00ff00; font-size: 16px; }"
    " h3 { color: #9be89b; font-size: 13px; } th { background: #1f3d1f; color: #ffffff; }"
    " table { border-color: #4a4a4a; margin-bottom: 8px; }");

const QString no_league_text = QStringLiteral(
    "<p>Add a team file (F4) or import a league (F2) to see the league's standings, news, "
    "seasons and records.</p>");

} // namespace

league_page::league_page(league_document& document, QWidget* parent)
    : tab_control({QStringLiteral("Standings and News"), QStringLiteral("Seasons"),
                   QStringLiteral("Records")},
                  parent),
      m_text(new QTextBrowser) {
    setObjectName(QStringLiteral("league_page"));
    m_text->setObjectName(QStringLiteral("league_text"));
    m_text->setOpenLinks(false);
    // Has to come before the first setHtml, as a default style sheet does not restyle text that is
    // already there.
    m_text->document()->setDefaultStyleSheet(page_style);
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    m_text->setPalette(colours);
    set_page(m_text);
    connect(this, &tab_control::changed, this, [this] { show_tab(); });
    document.listen([this, &document](league_document::change what) {
        // A page of a stack is hidden while another is in front.
        if (what != league_document::change::saved)
            show_league(isHidden() ? grelt_statistics_ptr() : document.league_pointer());
    });
}

// Defined here because the unique_ptr needs the complete league_story to delete it.
league_page::~league_page() = default;

void league_page::show_league(grelt_statistics_ptr league) {
    // The story points into the league: both go together.
    m_story.reset();
    m_league = std::move(league);
    if (m_league)
        m_story = std::make_unique<league_story>(tell_story(*m_league));
    show_tab();
}

void league_page::show_tab() {
    // A league without weeks is treated like none, which also makes weeks.back() below valid.
    if (!m_story || m_story->weeks.empty()) {
        m_text->setHtml(no_league_text);
        return;
    }
    switch (tab_index()) {
    case seasons_tab:
        m_text->setHtml(story_html(seasons_document(*m_story)));
        break;
    case records_tab:
        m_text->setHtml(story_html(records_document(*m_story)));
        break;
    default:
        m_text->setHtml(story_html(news_document(m_story->weeks.back())));
        break;
    }
}
