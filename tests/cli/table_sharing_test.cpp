/*
 * Runs the table command on leagues whose names are full of markup and compares what comes out as
 * markdown, html and csv. The fixture saves one team file and adds it to a new league, and table()
 * then prints views of that league. Markdown is compared with literal text, while html is taken
 * apart by html_cells() and must give the same rows as csv_cells() reads from the csv. A separate
 * test builds its own league around a hostile name and looks for control characters, extra lines
 * and live tags.
 */
#include "cli_fixture.h"

#include "team_file/team_file_writer.h"

namespace {

// Texts that trip a markup: pipes, tags, entities, quotes, emphasis marks and
// letters outside ASCII, in names and in a coach.
class SharedTables : public ::testing::Test {
protected:
    // A fatal failure in here makes googletest skip the test body, so no table is checked against
    // a league that was not built.
    void SetUp() override {
        team_file_builder week;
        week.header(0).name = "A|B <Team>";
        week.header(0).coach = "Al \"Axe\" & Co";
        week.add_player(0, "<b>|*_&amp;", 20, 2).season_stats.rushing_attempts = 3;
        // The single byte E9 is not valid UTF-8 by itself; the tables must show this letter as the
        // two bytes C3 A9.
        week.add_player(0, "Ren\xE9", 50, 3).season_stats.rushing_tiles = 7;
        // This player's team gets no name here, and the expected row shows the builder's own "Team
        // 2" for it.
        week.add_player(1, "x\\|y", 10, 0);
        const std::string team_file = folder_.file("week.tms");
        ASSERT_TRUE(week.save(team_file));
        ASSERT_EQ(run_grelt_stats({"add", league_, team_file}).code, 0);
    }

    // Puts the command and the league before the view and its options. A failed run is reported
    // with EXPECT, because ASSERT cannot be used in a function that returns a value.
    std::string table(std::vector<std::string> more) {
        more.insert(more.begin(), {"table", league_});
        const cli_result result = run_grelt_stats(more);
        EXPECT_EQ(result.code, 0) << result.err;
        return result.out;
    }

    // Must stay above league_, whose initializer calls folder_.file(): members are initialized in
    // the order of their declaration.
    temp_folder folder_;
    std::string league_ = folder_.file("league.sta");
};

// The cells of a csv text, unquoted.
std::vector<std::vector<std::string>> csv_cells(const std::string& text) {
    // Starts with one empty row, so lines.back() is valid from the first cell on.
    std::vector<std::vector<std::string>> lines(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted cell stands for one quote: "a""b" reads as a"b. The
            // second quote is consumed by ++i and so cannot end the cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n') {
            // Reached only outside quotes, so a comma or line break within a quoted cell stays
            // part of its text.
            lines.back().push_back(cell);
            cell.clear();
            if (c == '\n')
                lines.emplace_back();
        } else {
            cell += c;
        }
    }
    // The text must end with a line break: "a,b\n" leaves the row {a, b} and an empty row after
    // it, which goes here.
    lines.pop_back(); // after the last line's end
    return lines;
}

// The cells of each <tr> of an html text, entities undone.
std::vector<std::vector<std::string>> html_cells(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while ((at = html.find("<tr>", at)) != std::string::npos) {
        const std::size_t row_end = html.find("</tr>", at);
        auto& row = rows.emplace_back();
        std::size_t cell = at;
        // "<t" finds both <th> and <td>. Starting at cell + 1 steps over the "<t" of the <tr>
        // itself, closing tags do not match because of their slash, and row_end keeps the search
        // within the row.
        while ((cell = html.find("<t", cell + 1)) != std::string::npos && cell < row_end) {
            const std::size_t open_end = html.find('>', cell) + 1;
            const std::size_t close = html.find("</t", open_end);
            std::string raw = html.substr(open_end, close - open_end);
            std::string text;
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '<')
                    ADD_FAILURE() << "unescaped < in " << raw;
                if (raw[i] != '&') {
                    text += raw[i];
                    continue;
                }
                const std::size_t end = raw.find(';', i);
                const std::string entity = raw.substr(i, end + 1 - i);
                // One level is undone: "&amp;amp;" gives "&amp;", since the loop goes on after the
                // first semicolon. An entity other than these three becomes "?", which shows up as
                // a difference from the csv.
                text += entity == "&lt;"     ? "<"
                        : entity == "&amp;"  ? "&"
                        : entity == "&quot;" ? "\""
                                             : "?";
                i = end;
            }
            row.push_back(text);
            cell = close;
        }
        at = row_end;
    }
    return rows;
}

TEST_F(SharedTables, MarkdownIsAPipeTableOfEscapedCells) {
    // The name x\|y comes out as x\\\|y: the backslash is doubled and the pipe gets its own.
    // René's 7 tiles on 0 attempts give an average of 0, not a division by zero.
    EXPECT_EQ(table({"player-season", "--format", "markdown"}),
              "| race | name | team name | value | attempts | tiles | average | goals scored |\n"
              "| --- | --- | --- | ---: | ---: | ---: | ---: | ---: |\n"
              "| dragoran | Ren\xC3\xA9 | A\\|B &lt;Team&gt; | 50 | 0 | 7 | 0 | 0 |\n"
              "| frog | &lt;b&gt;\\|\\*\\_&amp;amp; | A\\|B &lt;Team&gt; | 20 | 3 | 0 | 0 | 0 |\n"
              "| human | x\\\\\\|y | Team 2 | 10 | 0 | 0 | 0 | 0 |\n");
    EXPECT_TRUE(
        table({"team-best", "checking", "--format=markdown"})
            .starts_with("| team name | coach | thrown | landed | sacks against | sacks for |\n"
                         "| --- | --- | ---: | ---: | ---: | ---: |\n"
                         "| A\\|B &lt;Team&gt; | Al \"Axe\" &amp; Co | 0 | 0 | 0 | 0 |\n"));
    // With the living and the dead both left out no player remains; the heading is still printed
    // and the exit status is still 0.
    EXPECT_EQ(table({"player-best", "--no-live", "--no-dead", "--format=markdown"}),
              "| race | name | team name | value | attempts | tiles | average | goals scored |\n"
              "| --- | --- | --- | ---: | ---: | ---: | ---: | ---: |\n");
}

TEST_F(SharedTables, HtmlIsOneDocumentWhoseCellsAreTheCsvCells) {
    for (const char* view : {"player-season", "team-career"}) {
        for (const char* set : {"rushing", "all"}) {
            const std::string html = table({view, set, "--format=html"});
            EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
                                         "<meta charset=\"utf-8\">\n"));
            EXPECT_TRUE(html.ends_with("</html>\n"));
            // The first and the last place found are the same unless the part occurs twice.
            for (const char* part : {"<thead>", "</thead>", "<tbody>", "</tbody>", "<title>"})
                EXPECT_EQ(html.find(part), html.rfind(part)) << part;
            EXPECT_EQ(html_cells(html), csv_cells(table({view, set, "--format=csv"})))
                << view << ' ' << set;
        }
    }
    // No set is named here, and the title shows that rushing is the default.
    EXPECT_NE(
        table({"team-season", "--format=html"}).find("<title>Team Season Stats - Rushing</title>"),
        std::string::npos);
    EXPECT_NE(table({"team-season", "--format=html"}).find("<td>Al &quot;Axe&quot; &amp; Co</td>"),
              std::string::npos);
}

// A name that would run a script once a renderer shows the markdown, break
// the table, and clear the terminal the csv is printed to.
TEST(SharedTablesOfHostileNames, CarryNoMarkupNorControlCharacters) {
    temp_folder folder;
    team_file_builder week;
    week.add_player(0, "<img src=x onerror=alert(1)>\r\n| x\x1B[2J\x07", 20, 2);
    const std::string team_file = folder.file("week.tms");
    const std::string league = folder.file("league.sta");
    ASSERT_TRUE(week.save(team_file));
    ASSERT_EQ(run_grelt_stats({"add", league, team_file}).code, 0);
    const auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    for (const std::string format : {"markdown", "csv", "html"}) {
        const cli_result result =
            run_grelt_stats({"table", league, "player-season", "--format", format});
        ASSERT_EQ(result.code, 0) << result.err;
        // The length 4 is given because a plain literal would end at its \0, and the zero byte
        // would not be searched for.
        EXPECT_EQ(result.out.find_first_of(std::string("\r\x1B\x07\0", 4)), std::string::npos)
            << format;
        if (format != "html") {
            // One player makes a heading and a row in csv, and a heading, a rule and a row in
            // markdown. One more line would mean that the name's line break got through.
            EXPECT_EQ(lines_of(result.out).size(), format == "csv" ? 2U : 3U) << result.out;
        }
    }
    const std::string markdown =
        run_grelt_stats({"table", league, "player-season", "--format=markdown"}).out;
    EXPECT_EQ(markdown.find('<'), std::string::npos);
    // The carriage return and the line feed become a space each, the escape and bell characters
    // become U+FFFD (EF BF BD), and the bracket is escaped so that it cannot open a link.
    EXPECT_NE(markdown.find("| &lt;img src=x onerror=alert(1)&gt;  \\| x\xEF\xBF\xBD\\[2J\xEF\xBF\xBD |"),
              std::string::npos)
        << markdown;
}

} // namespace
