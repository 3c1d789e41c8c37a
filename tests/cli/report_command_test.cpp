#include "cli_fixture.h"

#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"

#include <map>
#include <regex>

namespace {

namespace fs = std::filesystem;

// Every file of a folder by its path inside it.
std::map<std::string, std::string> folder_files(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = file_bytes(entry.path());
    return files;
}

bool valid_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80       ? 1
                                   : byte >> 5 == 6  ? 2
                                   : byte >> 4 == 14 ? 3
                                   : byte >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if (static_cast<unsigned char>(text[i + k]) >> 6 != 2)
                return false;
        i += length;
    }
    return true;
}

// A league of twelve simulated weeks, and a report of it in site/.
class Report : public ::testing::Test {
protected:
    void SetUp() override {
        weeks_ = simulate_weeks(5, 13);
        add_weeks(0, 12);
    }

    void add_weeks(std::size_t from, std::size_t to) {
        std::vector<std::string> add = {"add", league_};
        for (std::size_t i = from; i < to; ++i) {
            add.push_back(folder_.file("w" + std::to_string(i) + ".tms"));
            ASSERT_TRUE(save_team_file(add.back(), weeks_[i]));
        }
        ASSERT_EQ(run_grelt_stats(add).code, 0);
    }

    cli_result report(const std::string& out, std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"report", league_, "--out", out});
        return run_grelt_stats(more);
    }

    std::vector<team_blocks> weeks_;
    temp_folder folder_;
    std::string league_ = folder_.file("league.sta");
    std::string site_ = folder_.file("site");
};

TEST_F(Report, HoldsEveryPageLinkedRelativelyInUtf8) {
    const cli_result result = report(site_);
    ASSERT_EQ(result.code, 0) << result.err;
    const auto files = folder_files(site_);

    const std::string info = run_grelt_stats({"info", league_}).out;
    const auto count_of = [&](const std::string& key) {
        return std::stoul(info.substr(info.find(key + ": ") + key.size() + 2));
    };
    std::size_t tables = 0, teams = 0, players = 0;
    for (const auto& [path, bytes] : files) {
        tables += path.starts_with("tables/");
        teams += path.starts_with("teams/");
        players += path.starts_with("players/") && path != "players/index.html";
    }
    EXPECT_EQ(tables, 24u);
    EXPECT_EQ(teams, count_of("teams"));
    EXPECT_EQ(players, count_of("players") - count_of("dead players"));
    for (const char* page : {"index.html", "report.css", "report.js", "players/index.html",
                             "tables/player-season-rushing.html", "tables/team-best-all.html"})
        EXPECT_TRUE(files.contains(page)) << page;

    const std::regex reference("(href|src)=\"([^\"]*)\"");
    for (const auto& [path, bytes] : files) {
        EXPECT_TRUE(valid_utf8(bytes)) << path;
        EXPECT_EQ(bytes.find("http"), std::string::npos) << path;
        if (!path.ends_with(".html"))
            continue;
        EXPECT_TRUE(bytes.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
                                      "<meta charset=\"utf-8\">\n"))
            << path;
        const fs::path folder = fs::path(path).parent_path();
        for (std::sregex_iterator it(bytes.begin(), bytes.end(), reference), end; it != end; ++it) {
            const std::string target = (*it)[2];
            if (target == "data:,")
                continue;
            if (target.starts_with('#')) {
                EXPECT_NE(bytes.find("id=\"" + target.substr(1) + "\""), std::string::npos);
                continue;
            }
            EXPECT_EQ(target.find("//"), std::string::npos) << path << ": " << target;
            EXPECT_NE(target.front(), '/') << path << ": " << target;
            const std::string inside = (folder / target).lexically_normal().generic_string();
            EXPECT_TRUE(files.contains(inside)) << path << " links to missing " << target;
        }
    }
}

TEST_F(Report, TablePagesHoldTheRowsOfTheTableCommand) {
    ASSERT_EQ(report(site_, {"--hide-value", "--wins-losses-ties"}).code, 0);
    const std::regex link("<a href=\"[^\"]*\">|</a>");
    for (const char* view : {"player-season", "player-best", "team-career"})
        for (const char* set : {"rushing", "all"}) {
            const std::string page = std::regex_replace(
                file_bytes(site_ + "/tables/" + view + "-" + set + ".html"), link, "");
            const cli_result html = run_grelt_stats({"table", league_, view, set, "--format=html",
                                                     "--hide-value", "--wins-losses-ties"});
            const auto rows = [](const std::string& text) {
                const std::size_t start = text.find("<thead>");
                return text.substr(start, text.find("</table>") - start);
            };
            EXPECT_EQ(rows(page), rows(html.out)) << view << ' ' << set;
        }
}

TEST_F(Report, SameLeagueSameBytesAndANewWeekReplacesTheSite) {
    ASSERT_EQ(report(site_).code, 0);
    ASSERT_EQ(report(folder_.file("again")).code, 0);
    const auto first = folder_files(site_);
    EXPECT_EQ(first, folder_files(folder_.file("again")));

    add_weeks(12, 13);
    const cli_result replaced = report(site_ + "/");
    ASSERT_EQ(replaced.code, 0) << replaced.err;
    const auto second = folder_files(site_);
    EXPECT_NE(first.at("index.html"), second.at("index.html"));
    EXPECT_NE(second.at("index.html").find("Season 2, week 4"), std::string::npos);
    // Nothing is left beside the site from building or swapping it.
    for (const std::string& entry : folder_.entries())
        EXPECT_TRUE(entry == "site" || entry == "again" || entry.ends_with(".tms") ||
                    entry.starts_with("league.sta"))
            << entry;
}

TEST_F(Report, AFolderOfOtherFilesOrABadLeagueIsLeftAlone) {
    fs::create_directory(site_);
    std::ofstream(site_ + "/notes.txt") << "mine";
    cli_result refused = report(site_);
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("holds other files"), std::string::npos) << refused.err;
    EXPECT_EQ(file_bytes(site_ + "/notes.txt"), "mine");
    EXPECT_EQ(folder_files(site_).size(), 1u);

    std::ofstream(folder_.file("bad.sta")) << "not a league";
    EXPECT_EQ(run_grelt_stats({"report", folder_.file("bad.sta"), "--out", folder_.file("b")}).code,
              1);
    EXPECT_FALSE(fs::exists(folder_.file("b")));

    for (const auto& args : std::vector<std::vector<std::string>>{
             {"report", league_},
             {"report", "--out", site_},
             {"report", league_, "x", "--out", site_},
             {"report", league_, "--out", site_, "--format=csv"}}) {
        const cli_result usage = run_grelt_stats(args);
        EXPECT_EQ(usage.code, 2);
        EXPECT_NE(usage.err.find("usage: grelt-stats report"), std::string::npos);
    }
}

} // namespace
