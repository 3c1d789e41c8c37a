/*
 * Runs the news, seasons, records and report commands on small leagues and checks their exit codes
 * and output. Each league is built the same way: team files are written to a temporary folder, the
 * add command puts them into league.sta in week order, and later commands read that league. One
 * fixture has names full of markup and control characters, the other a player who changes teams,
 * and the last test simulates enough weeks for finished seasons. Each test builds its league anew,
 * so the tests share no state and can run in any order. Weeks count from 0.
 */
#include "cli_fixture.h"
#include "json_checker.h"

#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"

#include <regex>

namespace {

// These 12 bytes set the width of the team column in the records test, so a name of another length
// changes the caption line expected there.
const std::string hostile_team = "[url]A|B<b>*"; // at most 14 bytes
// The pipe and the line break would split a table row, ESC [2J clears a terminal's screen and \x07
// rings its bell. A hex escape takes in every hex digit after it, so the bracket behind each of
// the two is what ends it.
const std::string hostile_player = "<img src=x onerror=alert(1)>\r\n| x\x1B[2J\x07[b]";

// Two weeks of a league whose names would break a table, inject markup or
// move a terminal's cursor: in week 1 the hostile player gains two kills,
// so the name stands in the news's tables too.
class StoryCommands : public ::testing::Test {
protected:
    // An ASSERT that fails here returns from SetUp, and GoogleTest then skips the test body, so no
    // test runs on a half-built league.
    void SetUp() override {
        for (int week = 0; week < 2; ++week) {
            team_file_builder file;
            file.header(0).name = hostile_team;
            file.header(0).coach = "Al \"Axe\" & Co";
            // The first team goes from 0 wins to 1 and the second from 0 losses to 1. This step
            // between the files is what the news of week 1 tells as Won and Lost.
            file.header(0).season_stats.wins = static_cast<std::int16_t>(week);
            file.header(1).season_stats.losses = static_cast<std::int16_t>(week);
            // Career games grow, so each file is the league's next week.
            file.header(0).career_stats.wins = static_cast<std::int16_t>(week);
            file.header(1).career_stats.losses = static_cast<std::int16_t>(week);
            player_slot& slot = file.add_player(0, hostile_player, 20, 2);
            // 0 kills in the first file and 2 in the second: the gain of 2 is the amount that the
            // JSON test looks for.
            slot.season_stats.kills_for = static_cast<std::int16_t>(2 * week);
            slot.career_stats.kills_for = static_cast<std::int16_t>(2 * week);
            // With this player on the second team, week 0 has the two newcomers that the news test
            // counts.
            file.add_player(1, "Ren\xE9", 50, 3);
            const std::string path = folder_.file("week" + std::to_string(week) + ".tms");
            ASSERT_TRUE(file.save(path));
            ASSERT_EQ(run_grelt_stats({"add", league_, path}).code, 0);
        }
    }

    // Puts the league's path in behind the command, so {"news", "--week", "0"} runs as news
    // league.sta --week 0. args must hold at least the command, as begin() + 1 is no valid
    // position in an empty vector. Success and an empty error stream are expected here, so tests
    // of a refusal call run_grelt_stats themselves.
    std::string run(std::vector<std::string> args) {
        args.insert(args.begin() + 1, league_);
        const cli_result result = run_grelt_stats(args);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return result.out;
    }

    temp_folder folder_;
    // Members are initialised in the order of their declaration, so folder_ must stay above
    // league_, which takes its path from it.
    std::string league_ = folder_.file("league.sta");
};

// Splits at the line breaks and drops them. A blank line stays as an empty string, which the
// markdown test needs to see where a table stops; a line break at the very end adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The pipes of a markdown line that end cells (not escaped by a backslash).
std::size_t cell_ends(const std::string& line) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Skipping whatever follows a backslash covers both cases: |A\|B| gives 2, as the middle
        // pipe is passed over, while in A\\| the second backslash is skipped and the pipe counts.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '|')
            ++count;
    }
    return count;
}

TEST_F(StoryCommands, NewsTellsResultsPerformersAndNewcomers) {
    // Without --week the news is that of the league's last week, here week 1.
    const std::string text = run({"news"});
    EXPECT_TRUE(text.starts_with("League week 1: season 1, week 1\n")) << text;
    EXPECT_NE(text.find("Top performers"), std::string::npos);
    EXPECT_NE(text.find("Won"), std::string::npos);
    EXPECT_NE(text.find("Lost"), std::string::npos);
    const std::string first = run({"news", "--week", "0"});
    EXPECT_NE(first.find("New players (2): "), std::string::npos) << first;
    EXPECT_EQ(first.find("Top performers"), std::string::npos); // no week before to gain on
}

TEST_F(StoryCommands, NoFormCarriesMarkupOrControlCharactersOfAName) {
    for (const char* command : {"news", "seasons", "records"}) {
        for (const std::string format : {"text", "markdown", "bbcode", "html", "json"}) {
            const std::string out = run({command, "--format", format});
            EXPECT_EQ(out.find_first_of(std::string("\r\x1B\x07\0", 4)), std::string::npos)
                << command << ' ' << format;
        }
    }

    const std::string markdown = run({"news", "--format=markdown"});
    // Markdown lets raw HTML through, so no < from a name may be left.
    EXPECT_EQ(markdown.find('<'), std::string::npos);
    // Every line of a table ends as many cells as its caption line.
    std::size_t cells = 0;
    // cells is 0 outside a table. The first line with a leading pipe sets it to at least 1, and
    // any other line resets it for the next table. An unescaped pipe in a name would give its row
    // one cell too many, and a raw line break would cut the row in two.
    for (const std::string& line : lines_of(markdown)) {
        if (!line.starts_with("|")) {
            cells = 0;
            continue;
        }
        if (cells == 0)
            cells = cell_ends(line);
        EXPECT_EQ(cell_ends(line), cells) << line;
    }

    // Every bracket of the bbcode opens or closes one of our own tags.
    const std::string bbcode = run({"news", "--format=bbcode"});
    // No size: forums disagree on its unit.
    const std::regex our_tags(R"(\[/?(table|tr|th|td|b|u)\])");
    // With our tags taken out no bracket may remain. The team's [url] and the player's [2J match
    // none of these tags, so they would show up here if their brackets came through unchanged.
    EXPECT_EQ(std::regex_replace(bbcode, our_tags, "").find_first_of("[]"), std::string::npos)
        << bbcode;
    // The bytes are U+FF3B and U+FF3D in UTF-8, which look like brackets but form no tag.
    EXPECT_NE(bbcode.find("\xEF\xBC\xBBurl\xEF\xBC\xBD"), std::string::npos); // full-width

    const std::string html = run({"news", "--format=html"});
    EXPECT_EQ(html.find("<img"), std::string::npos);
    // Only the < becomes an entity; the > stays, as it closes nothing without a < before it.
    EXPECT_NE(html.find("&lt;img src=x onerror=alert(1)>"), std::string::npos);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(html.find("<title>League week 1: season 1, week 1</title>"), std::string::npos);
}

TEST_F(StoryCommands, JsonGivesTheNumbersAndTheNamesAsTheyAre) {
    const std::string news = run({"news", "--format=json"});
    EXPECT_TRUE(json_checker::valid(news)) << news;
    EXPECT_NE(news.find("\"kills_for\": [\n      {\n        \"player\": "
                        "\"<img src=x onerror=alert(1)>\\r\\n| x\\u001B[2J\\u0007[b]\""),
              std::string::npos)
        << news;
    EXPECT_NE(news.find("\"amount\": 2"), std::string::npos);
    EXPECT_NE(news.find("\"result\": \"W\""), std::string::npos);
    for (const char* command : {"seasons", "records"})
        EXPECT_TRUE(json_checker::valid(run({command, "--format=json"}))) << command;
}

// The all-time leaders name players and, after them, teams with their coach.
TEST_F(StoryCommands, RecordsNameTheAllTimeLeadersOfPlayersAndTeams) {
    const std::string text = run({"records"});
    const std::size_t players = text.find("All-time leaders of the players\n");
    const std::size_t teams = text.find("All-time leaders of the teams\n");
    // The searches below start from these positions, so a missing heading has to end the test
    // here.
    ASSERT_NE(players, std::string::npos) << text;
    ASSERT_NE(teams, std::string::npos) << text;
    EXPECT_LT(players, teams);
    // A heading that is not found gives npos, the largest size_t, which fails this comparison too.
    EXPECT_LT(text.find("\nKills\n", players), teams);
    // The match begins with the line break before Wins, so lines[0] is empty, lines[1] is the
    // heading, lines[3] holds the captions and lines[5] the first leader.
    const std::vector<std::string> lines = lines_of(text.substr(text.find("\nWins\n", teams)));
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[3], "#  Team          Coach          Career");
    // Text columns are as wide as their longest cell plus two spaces, 12 + 2 for the team and 13 +
    // 2 for the coach, while the number is set flush right under Career.
    EXPECT_EQ(lines[5], "1  " + hostile_team + "  Al \"Axe\" & Co       1");
}

TEST_F(StoryCommands, AWeekThatDoesNotExistIsRefusedNamingTheFile) {
    // 2 is the first week past the end. That -1 gets the same message shows that it is read as the
    // value of --week and not as an option.
    for (const char* week : {"2", "-1"}) {
        const cli_result result = run_grelt_stats({"news", league_, "--week", week});
        EXPECT_EQ(result.code, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "grelt-stats: " + league_ + ": the league has no week " + week +
                                  " (its weeks are 0 to 1)\n");
    }
    // The first vector spells out its type because the element type of the list cannot be deduced
    // from nested braces alone.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"news", league_, "--week", "one"},
          {"news", league_, "--format", "csv"},
          {"seasons", league_, "--week", "1"},
          {"records"},
          {"records", league_, league_}}) {
        const cli_result result = run_grelt_stats(wrong);
        EXPECT_EQ(result.code, 2) << wrong.front();
        EXPECT_NE(result.err.find("usage: grelt-stats " + wrong.front()), std::string::npos);
    }
    // Wrong arguments exit with 2, but a league file that is not there with 1.
    const cli_result missing = run_grelt_stats({"seasons", folder_.file("none.sta")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.sta"), std::string::npos);
    const cli_result help = run_grelt_stats({"records", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("usage: grelt-stats records LEAGUE.sta")) << help.out;
}

// Two weeks in which Ann moves from Team 1 to Team 2, carrying her career,
// and Bob is gone.
class StoryOfAMove : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> add = {"add", league_};
        for (int week = 0; week < 2; ++week) {
            team_file_builder file;
            file.header(0).career_stats.wins = static_cast<std::int16_t>(week);
            file.header(1).career_stats.losses = static_cast<std::int16_t>(week);
            // Ann is in the first team with 12 career kills, then in the second with 13, so the
            // number tells which of her two records a command used.
            file.add_player(week == 0 ? 0 : 1, "Ann", 40, 3).career_stats.kills_for =
                static_cast<std::int16_t>(12 + week);
            if (week == 0)
                file.add_player(0, "Bob", 30, 3);
            // Cy stays in the third team in both weeks, so the news has a player with nothing to
            // report.
            file.add_player(2, "Cy", 30, 1);
            add.push_back(folder_.file("week" + std::to_string(week) + ".tms"));
            ASSERT_TRUE(file.save(add.back()));
        }
        ASSERT_EQ(run_grelt_stats(add).code, 0);
    }

    std::string run(const std::string& command, const std::string& format) {
        const cli_result result = run_grelt_stats({command, league_, "--format", format});
        EXPECT_EQ(result.code, 0) << result.err;
        return result.out;
    }

    temp_folder folder_;
    std::string league_ = folder_.file("league.sta");
};

TEST_F(StoryOfAMove, TheNewsListsTheTransferAndNotADeath) {
    const std::string text = run("news", "text");
    EXPECT_NE(text.find("Transfers\n---------\n\nPlayer  Left    Joined\n------  ------  ------\n"
                        "Ann     Team 1  Team 2\n"),
              std::string::npos)
        << text;
    // The count is 1 although Ann has left Team 1 just as Bob has: a player found again in another
    // team is not dead.
    EXPECT_NE(text.find("Deaths (1): Bob (Team 1).\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("New players"), std::string::npos) << text;

    const std::string json = run("news", "json");
    EXPECT_NE(json.find("\"transfers\": [\n    {\n      \"player\": \"Ann\",\n      \"left\": "
                        "\"Team 1\",\n      \"joined\": \"Team 2\"\n    }\n  ]"),
              std::string::npos)
        << json;
    EXPECT_NE(run("news", "html").find("<h2>Transfers</h2>"), std::string::npos);

    // Ann's career leads once, by her newest record.
    const std::string records = run("records", "text");
    // 13 comes from week 1. Her 12 with Team 1 belongs to the same career and must not take a
    // second place.
    EXPECT_NE(records.find("1  Ann     Team 2      13\n"), std::string::npos) << records;
    EXPECT_EQ(records.find("Ann     Team 1"), std::string::npos) << records;
}

// Each of Ann's pages links the other; neither calls her dead, Bob's does.
TEST_F(StoryOfAMove, TheSiteLinksAMovedPlayersPages) {
    const std::string site = folder_.file("site");
    ASSERT_EQ(run_grelt_stats({"report", league_, "--out", site}).code, 0);
    // ann.html is her record with Team 1 and links forward; ann-2.html is her record with Team 2
    // and links back. Both would have the same file name without the -2.
    const std::string ann = file_bytes(site + "/players/ann.html");
    const std::string ann_before = file_bytes(site + "/players/ann-2.html");
    EXPECT_NE(ann.find("<a href=\"../players/ann-2.html\">Moved to Team 2 in league week 1</a>"),
              std::string::npos)
        << ann;
    EXPECT_NE(ann_before.find(
                  "<a href=\"../players/ann.html\">Moved from Team 1 in league week 1</a>"),
              std::string::npos)
        << ann_before;
    // Her Team 1 record ends after week 0 just like Bob's, so this is the page that could be
    // mistaken for a death.
    EXPECT_EQ(ann.find("dead-mark"), std::string::npos);
    EXPECT_NE(file_bytes(site + "/players/bob.html").find("dead-mark"), std::string::npos);
    EXPECT_NE(file_bytes(site + "/index.html").find("<strong>Transfers</strong>: "),
              std::string::npos);
}

TEST(StoryCommandsOnASimulatedLeague, SeasonsNameEachChampion) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    std::vector<std::string> add = {"add", league};
    int week = 0;
    // Ten weeks at four to a season make two full seasons and a third that has only league weeks 8
    // and 9.
    for (const team_blocks& blocks : simulate_weeks(9, 10, 4)) {
        add.push_back(folder.file("w" + std::to_string(week++) + ".tms"));
        ASSERT_TRUE(save_team_file(add.back(), blocks));
    }
    ASSERT_EQ(run_grelt_stats(add).code, 0);
    const cli_result seasons = run_grelt_stats({"seasons", league});
    ASSERT_EQ(seasons.code, 0) << seasons.err;
    // The heading of a season under way counts within that season: league week 9 is its week 9 - 8
    // = 1.
    for (const char* heading : {"Season 1 (league weeks 0 to 3)\n",
                                "Season 2 (league weeks 4 to 7)\n", "Season 3 so far (week 1)\n"})
        EXPECT_NE(seasons.out.find(heading), std::string::npos) << heading << seasons.out;
    EXPECT_EQ(std::count(seasons.out.begin(), seasons.out.end(), '\n') > 40, true);
    std::size_t champions = 0;
    // Only a finished season has a champion, so the third must add no such line.
    for (const std::string& line : lines_of(seasons.out))
        champions += line.starts_with("Champion: ") ? 1 : 0;
    EXPECT_EQ(champions, 2u);

    // JSON holds the season under way too, as the other forms do.
    const cli_result json = run_grelt_stats({"seasons", league, "--format=json"});
    EXPECT_TRUE(json_checker::valid(json.out)) << json.out;
    // These two fields count league weeks, unlike the week 1 of the text heading.
    EXPECT_NE(json.out.find("    \"season\": 3,\n    \"first_week\": 8,\n    \"last_week\": 9,\n"
                            "    \"champion\": null,\n    \"state\": \"under way\",\n"),
              std::string::npos)
        << json.out;
}

} // namespace
