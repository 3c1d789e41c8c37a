/*
 * Checks what the table command prints as CSV, JSON and text, and how the program reports usage
 * errors, help, its version and unreadable files. The fixture adds one week with awkward names to
 * a new league, and the tests run the command on it through table(), mostly comparing whole
 * outputs byte for byte. A larger simulated league then covers the pairs of view and column set,
 * where just the form and the number of rows are checked. The CommandLine tests fix the exit
 * codes, 0 for success, 1 for a file error and 2 for wrong arguments, and which stream gets the
 * text.
 */
#include "cli_fixture.h"
#include "json_checker.h"

#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"

#include <algorithm>

namespace {

// One week in which the first team holds the texts that output formats trip
// over: a comma, quotes, a backslash, a control character, letters above 0x7F
// and one from the code page's 0x80..0x9F range.
class TableCommand : public ::testing::Test {
protected:
    void SetUp() override {
        team_file_builder week;
        week.header(0).name = "Blitz, Ltd";
        week.header(0).coach = "Al \"Axe\"";
        // The last two arguments become the value and the race: the expected tables show 50 and
        // dragoran for 50, 3, while race 0 is human and race 7 is bot.
        player_slot& rene = week.add_player(0, "Ren\xE9", 50, 3);
        // 7 tiles in 3 attempts give the average 2.3333, at four decimals. The other two players
        // have no attempts, and their average is expected as a plain 0.
        rene.season_stats.rushing_attempts = 3;
        rene.season_stats.rushing_tiles = 7;
        rene.season_stats.goals_scored = 1;
        // In Windows-1252 the byte 0x80 is the euro sign, U+20AC, so its number must be mapped,
        // whereas 0xE9 is the same in Unicode. The u is no hex digit and so ends the escape.
        week.add_player(0, "\x80uro", 40, 0);
        week.add_player(0, "Q\"\\\x1B", 30, 7);
        const std::string team_file = folder_.file("week.tms");
        ASSERT_TRUE(week.save(team_file));
        ASSERT_EQ(run_grelt_stats({"add", league_, team_file}).code, 0);
    }

    // Puts the command and the league's path before the given arguments. It checks nothing itself,
    // so a test must look at the exit code where that matters.
    cli_result table(std::vector<std::string> more) {
        more.insert(more.begin(), {"table", league_});
        return run_grelt_stats(more);
    }

    temp_folder folder_;
    std::string league_ = folder_.file("league.sta");
};

TEST_F(TableCommand, CsvQuotesOnlyWhereNeededInUtf8) {
    const cli_result csv = table({"player-season", "--format", "csv"});
    EXPECT_EQ(csv.code, 0) << csv.err;
    // A field is quoted when it holds a comma or a quote, and a quote inside it is doubled; the
    // backslash needs nothing. ESC comes out as U+FFFD, the bytes EF BF BD. The rows do not follow
    // the order of adding: the bot was added last and stands first.
    EXPECT_EQ(csv.out, "race,name,team name,value,attempts,tiles,average,goals scored\n"
                       "bot,\"Q\"\"\\\xEF\xBF\xBD\",\"Blitz, Ltd\",30,0,0,0,0\n"
                       "dragoran,Ren\xC3\xA9,\"Blitz, Ltd\",50,3,7,2.3333,1\n"
                       "human,\xE2\x82\xACuro,\"Blitz, Ltd\",40,0,0,0,0\n");

    // Teams that the fixture did not name appear with a numbered name and coach. Team 10 follows
    // at once because as text it sorts before Team 2.
    const cli_result teams = table({"team-season", "checking", "--format=csv"});
    EXPECT_TRUE(teams.out.starts_with("team name,coach,thrown,landed,sacks against,sacks for\n"
                                      "\"Blitz, Ltd\",\"Al \"\"Axe\"\"\",0,0,0,0\n"
                                      "Team 10,Coach 10,0,0,0,0\n"))
        << teams.out;
}

TEST_F(TableCommand, JsonKeysByCaptionWithNumbersAndEscapedStrings) {
    const cli_result json = table({"player-season", "--format=json"});
    EXPECT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.out,
              "[\n"
              "  {\"race\": \"bot\", \"name\": \"Q\\\"\\\\\\u001B\", \"team name\": \"Blitz, "
              "Ltd\", \"value\": 30, \"attempts\": 0, \"tiles\": 0, \"average\": 0, \"goals "
              "scored\": 0},\n"
              "  {\"race\": \"dragoran\", \"name\": \"Ren\xC3\xA9\", \"team name\": \"Blitz, "
              "Ltd\", \"value\": 50, \"attempts\": 3, \"tiles\": 7, \"average\": 2.3333, \"goals "
              "scored\": 1},\n"
              "  {\"race\": \"human\", \"name\": \"\xE2\x82\xACuro\", \"team name\": \"Blitz, "
              "Ltd\", \"value\": 40, \"attempts\": 0, \"tiles\": 0, \"average\": 0, \"goals "
              "scored\": 0}\n"
              "]\n");
    EXPECT_TRUE(json_checker::valid(json.out));
    // Leaving out both the live and the dead leaves no rows, and the output must still be an
    // array.
    EXPECT_EQ(table({"player-career", "--no-live", "--no-dead", "--format=json"}).out, "[]\n");
}

TEST_F(TableCommand, TextAlignsByCharactersNotBytes) {
    // Text is the format when none is given. The names are all 4 characters long but take 6, 5 and
    // 6 bytes in the order printed, so padding by bytes would push the later columns out of line.
    // Words are set left, numbers right.
    const cli_result text = table({"player-season", "rushing"});
    EXPECT_EQ(text.code, 0) << text.err;
    // The escape character is shown as a replacement sign, never sent raw.
    EXPECT_EQ(
        text.out,
        "race      name  team name   value  attempts  tiles  average  goals scored\n"
        "--------  ----  ----------  -----  --------  -----  -------  ------------\n"
        "bot       Q\"\\\xEF\xBF\xBD  Blitz, Ltd     30         0      0        0             0\n"
        "dragoran  Ren\xC3\xA9  Blitz, Ltd     50         3      7   2.3333             1\n"
        "human     \xE2\x82\xACuro  Blitz, Ltd     40         0      0        0             0\n");
}

TEST_F(TableCommand, OptionsShapeColumnsAndRows) {
    const auto first_line = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    // Only the value column goes; race, name and team name stay in front of the set's own columns.
    EXPECT_EQ(first_line(table({"player-best", "carnage", "--hide-value", "--format=csv"}).out),
              "race,name,team name,kills for,injuries for,total for");
    // The three extra columns stand between the coach and those of the set.
    EXPECT_EQ(
        first_line(table({"team-career", "carnage", "--wins-losses-ties", "--format=csv"}).out),
        "team name,coach,wins,losses,ties,kills for,kills against,injuries for,"
        "injuries against,total for,total against");
    // The players are all in the newest week and so are live, which leaves the caption line alone.
    // Captions are longer in this set: rushing attempts here, just attempts in the rushing set.
    EXPECT_EQ(table({"player-season", "all", "--no-live", "--format=csv"}).out,
              "race,name,team name,value,points to spend,rushing attempts,rushing tiles,"
              "rushing average,goals scored,kills for,injuries for,checks thrown,checks landed,"
              "checking average,sacks for\n");
}

TEST(TableCommandOnASimulatedLeague, EveryTableIsValidJsonAndWholeCsv) {
    temp_folder folder;
    std::vector<std::string> add = {"add", folder.file("league.sta")};
    const auto weeks = simulate_weeks(3, 12);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        add.push_back(folder.file("w" + std::to_string(i) + ".tms"));
        ASSERT_TRUE(save_team_file(add.back(), weeks[i]));
    }
    ASSERT_EQ(run_grelt_stats(add).code, 0);
    // Six views with four column sets make 24 tables.
    for (const char* view : {"player-season", "player-best", "player-career", "team-season",
                             "team-best", "team-career"}) {
        for (const char* set : {"rushing", "checking", "carnage", "all"}) {
            const cli_result json =
                run_grelt_stats({"table", folder.file("league.sta"), view, set, "--format=json"});
            EXPECT_EQ(json.code, 0);
            EXPECT_TRUE(json_checker::valid(json.out)) << view << ' ' << set;
        }
    }
    const cli_result info = run_grelt_stats({"info", folder.file("league.sta")});
    // The 9 skips "players: " with its space, and stoul stops at the first character that is no
    // digit, so the rest of the text does not matter.
    const std::size_t players = std::stoul(info.out.substr(info.out.find("players: ") + 9));
    const cli_result csv =
        run_grelt_stats({"table", folder.file("league.sta"), "player-best", "--format=csv"});
    // One line for each player and one for the captions. This counts on no field holding a line
    // break, and on neither --no-live nor --no-dead being given.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), players + 1);
}

// A usage error names what is wrong, then shows how the command is used.
TEST(CommandLine, UsageErrorsExitWithTwoAndSayHow) {
    // No league file is made for these cases. As a missing one would exit with 1, the expected 2
    // also shows that arguments are judged before a file is read.
    const struct {
        std::vector<std::string> args;
        std::string first_line; // "" where only the usage is shown
    } wrong[] = {
        {{}, ""},
        {{"frobnicate"}, "grelt-stats: unknown command frobnicate"},
        {{"table", "league.sta"}, "grelt-stats table: a league file and a view are needed"},
        {{"table", "league.sta", "player-week"}, "grelt-stats table: unknown view player-week"},
        {{"table", "league.sta", "team-best", "defence"},
         "grelt-stats table: unknown column set defence"},
        {{"table", "league.sta", "team-best", "all", "extra"},
         "grelt-stats table: too many arguments"},
        {{"table", "league.sta", "team-best", "--format=xml"},
         "grelt-stats table: unknown format xml"},
        {{"table", "league.sta", "team-best", "--format"},
         "grelt-stats table: --format needs a value (--format FORMAT)"},
        {{"table", "league.sta", "team-best", "--colour"},
         "grelt-stats table: unknown option --colour"},
        // Another command's option is no option of this one.
        {{"table", "league.sta", "team-best", "--week", "3"},
         "grelt-stats table: unknown option --week"},
        {{"add", "league.sta"}, "grelt-stats add: a league file and team files are needed"},
        {{"add", "league.sta", "--fast", "week.tms"}, "grelt-stats add: unknown option --fast"},
        {{"add", "--force=yes", "league.sta", "week.tms"},
         "grelt-stats add: --force takes no value"},
        {{"sync", "league.sta", "-r", "games"}, "grelt-stats sync: unknown option -r"},
        {{"report", "league.sta"}, "grelt-stats report: --out DIR is needed"},
        {{"watch", "--league", "league.sta"}, "grelt-stats watch: the game's folder is needed"},
        {{"info"}, "grelt-stats info: a league file is needed"},
        {{"info", "a.sta", "b.sta"}, "grelt-stats info: too many arguments"},
    };
    for (const auto& [args, first_line] : wrong) {
        const cli_result result = run_grelt_stats(args);
        std::string line;
        // Joins the arguments so that a failed check tells which case it was.
        for (const auto& arg : args)
            line += arg + ' ';
        EXPECT_EQ(result.code, 2) << line;
        EXPECT_EQ(result.out, "") << line;
        // Naming the command here makes sure that its own usage is shown: for {"info"} the text
        // has to go on with "usage: grelt-stats info ".
        const std::string usage = "usage: grelt-stats " + (args.empty() ? "" : args.front());
        // Three kinds of case. No arguments give a usage text alone. A message with a colon right
        // after the program's name means that no command was recognised, so the general usage with
        // COMMAND follows. Otherwise the message names a command, as in "grelt-stats info: ", and
        // that command's usage comes next.
        if (first_line.empty())
            EXPECT_TRUE(result.err.starts_with("usage: grelt-stats")) << result.err;
        else if (first_line.starts_with("grelt-stats: "))
            EXPECT_TRUE(result.err.starts_with(first_line + "\nusage: grelt-stats COMMAND"))
                << result.err;
        else
            EXPECT_TRUE(result.err.starts_with(first_line + '\n' + usage + ' ')) << result.err;
    }
}

TEST(CommandLine, HelpGoesToStandardOutput) {
    // A request for help wins over other errors: table lacks its view in one case, and add has the
    // unknown option --fast in another, yet both exit with 0.
    const std::vector<std::vector<std::string>> asks = {{"--help"},
                                                        {"-h"},
                                                        {"help"},
                                                        {"add", "--help"},
                                                        {"table", "x.sta", "-h"},
                                                        {"info", "--help"},
                                                        {"add", "--fast", "-h"}};
    for (const auto& args : asks) {
        const cli_result result = run_grelt_stats(args);
        EXPECT_EQ(result.code, 0) << args.front();
        EXPECT_TRUE(result.out.starts_with("usage: grelt-stats")) << args.front();
        EXPECT_EQ(result.err, "");
    }
}

TEST(CommandLine, VersionIsOneLineOnStandardOutput) {
    const cli_result result = run_grelt_stats({"--version"});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.out.starts_with("grelt-stats ")) << result.out;
    EXPECT_TRUE(result.out.ends_with("\n"));
    // With the line break at the end already checked, a count of 1 rules out a second line.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
    EXPECT_EQ(result.err, "");
}

TEST(CommandLine, ALeagueThatCannotBeReadIsAFileError) {
    temp_folder folder;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a command reads it.
    std::ofstream(folder.file("bad.sta"), std::ios::binary) << "not a league";
    // Two commands meet a file with the wrong content, and one a file that does not exist. The
    // path must stay the second element, as the expected message is built from command[1].
    for (const auto& command : {std::vector<std::string>{"info", folder.file("bad.sta")},
                                {"table", folder.file("bad.sta"), "team-best"},
                                {"info", folder.file("missing.sta")}}) {
        const cli_result result = run_grelt_stats(command);
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("grelt-stats: " + command[1] + ": ")) << result.err;
    }
}

} // namespace
