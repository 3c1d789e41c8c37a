/*
 * Holds the shell completion, the manual and the program's own help against command_table(), then
 * runs add and table to see how arguments are read. The completion script is never run here:
 * offered() cuts a case block out of its text and turns the clauses into a set of words for each
 * command. The layout of that script therefore matters to these tests as much as its words do.
 */
#include "cli_fixture.h"

#include "cli/command_table.h"
#include "team_file/team_file_writer.h"

#include <map>
#include <regex>
#include <set>

namespace {

std::string packaging_file(const std::string& name) {
    return file_bytes(std::filesystem::path(GRELT_TESTS_FOLDER) / ".." / "packaging" / name);
}

using word_set = std::set<std::string>;

word_set words_of(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The words a `case ${words[1]} in ... esac` of the completion offers each
// command, from the first such case after `after`.
std::map<std::string, word_set> offered(const std::string& script, const std::string& after) {
    // The inner find moves to the marker first, because the script has one such case for options
    // and another for formats. If the marker or the case is missing, start is npos and substr
    // throws, which fails the test.
    const std::size_t start = script.find("case ${words[1]} in", script.find(after));
    // The block ends at the first esac, so a case nested inside it would cut it short.
    const std::string block = script.substr(start, script.find("esac", start) - start);
    // Group 1 is the command names, group 2 the quoted words. A clause "add | info)
    // COMPREPLY=($(compgen -W '--help --x'" gives both add and info the set {--help, --x}. The
    // names may hold only lower-case letters: a hyphen or digit in one would cut off what stands
    // before it.
    static const std::regex clause(R"(([a-z| ]+)\)\s*COMPREPLY=\(\$\(compgen -W '([^']*)')");
    std::map<std::string, word_set> result;
    for (std::sregex_iterator i(block.begin(), block.end(), clause), end; i != end; ++i)
        for (const std::string& command :
             words_of(std::regex_replace((*i)[1].str(), std::regex("\\|"), " ")))
            result[command] = words_of((*i)[2].str());
    return result;
}

// The completion and the manual are written by hand: each command and each
// option of the table must be in them, and the completion must offer no
// option a command does not take.
TEST(CommandTable, TheCompletionAndTheManualKnowEveryCommandAndOption) {
    const std::string completion = packaging_file("grelt-stats.bash-completion");
    const std::string manual = packaging_file("grelt-stats.1.in");
    ASSERT_FALSE(completion.empty());
    ASSERT_FALSE(manual.empty());
    const std::size_t first_words = completion.find("compgen -W '");
    // 12 is the length of "compgen -W '", so the words start just after the opening quote and run
    // to the next one. The first such list in the script is taken as the list of commands.
    const word_set commands = words_of(completion.substr(
        first_words + 12, completion.find('\'', first_words + 12) - first_words - 12));
    const auto options = offered(completion, "if [[ $cur == -* ]]");
    const auto formats = offered(completion, "if [[ $prev == --format ]]");
    for (const command& row : command_table()) {
        const std::string name(row.name);
        EXPECT_TRUE(commands.contains(name)) << name;
        EXPECT_NE(manual.find(".B " + name + " \\fI"), std::string::npos) << name;
        // The completion must offer --help for each command, whether or not the command's row
        // lists it.
        word_set expected = {"--help"};
        for (const command_option& option : row.options) {
            expected.insert(std::string(option.name));
            // Manual source writes a hyphen as \-, so --format is looked for as \-\-format.
            EXPECT_NE(
                manual.find(std::regex_replace(std::string(option.name), std::regex("-"), "\\-")),
                std::string::npos)
                << name << ' ' << option.name;
            if (option.name == "--format") {
                EXPECT_EQ(formats.at(name), word_set(option.choices.begin(), option.choices.end()))
                    << name;
            }
        }
        // Stops here on a missing command, since at() on the next line would throw without naming
        // it.
        ASSERT_TRUE(options.contains(name)) << name;
        EXPECT_EQ(options.at(name), expected) << name;
    }
}

TEST(CommandTable, EachCommandsHelpNamesItsOptions) {
    const cli_result general = run_grelt_stats({"--help"});
    for (const command& row : command_table()) {
        const std::string name(row.name);
        // The newline and two spaces tie the match to the start of a list line, and the space
        // after the name keeps a longer name from passing for a shorter one.
        EXPECT_NE(general.out.find("\n  " + name + ' '), std::string::npos) << name;
        const cli_result help = run_grelt_stats({name, "--help"});
        EXPECT_TRUE(help.out.starts_with("usage: grelt-stats " + name + ' ')) << help.out;
        for (const command_option& option : row.options)
            EXPECT_NE(help.out.find("\n  " + std::string(option.name)), std::string::npos)
                << name << ' ' << option.name;
    }
}

// An option's value follows it or joins it with '='; the last one given
// counts; "--" ends the options, so a file may be named like one.
TEST(CommandTable, ArgumentsAreReadAsTheCommandDeclaresThem) {
    temp_folder folder;
    team_file_builder week;
    week.add_player(0, "Ann", 20, 2).season_stats.rushing_attempts = 3;
    const std::string team_file = folder.file("week.tms");
    const std::string league = folder.file("league.sta");
    ASSERT_TRUE(week.save(team_file));
    ASSERT_EQ(run_grelt_stats({"add", league, team_file}).code, 0);

    const cli_result joined = run_grelt_stats({"table", "--format=json", league, "team-best"});
    EXPECT_EQ(joined.code, 0) << joined.err;
    EXPECT_TRUE(joined.out.starts_with("[\n")) << joined.out;
    // The output of the joined form is the measure for the two other spellings: the option between
    // the file and the view, and csv given first but overruled by a later json.
    EXPECT_EQ(run_grelt_stats({"table", league, "--format", "json", "team-best"}).out, joined.out);
    EXPECT_EQ(
        run_grelt_stats({"table", "--format", "csv", league, "team-best", "--format", "json"}).out,
        joined.out);
    // After "--" the word --no-dead is a plain argument, so it lands in the place of the view and
    // is refused as an unknown one.
    const cli_result ended = run_grelt_stats({"table", "--", league, "--no-dead"});
    EXPECT_EQ(ended.code, 2);
    EXPECT_TRUE(ended.err.starts_with("grelt-stats table: unknown view --no-dead\n")) << ended.err;
}

} // namespace
