/*
 * Runs grelt-stats on a league of simulated weeks and checks the site its report command writes:
 * links, encoding, rows, dates, names and refusals. The Report fixture builds a new league in a
 * temporary folder for each test, which then calls report() and reads the site back as a map from
 * path to bytes. Small scanners pull links and rows out of those bytes, and the results are held
 * against what the info and table commands say of the same league. Exit code 0 stands for a
 * written site, 1 for a refused folder or league, and 2 for wrong arguments.
 */
#include "cli_fixture.h"

#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"

#include "model/figure_catalogue.h"
#include "views/site_page_names.h"

#include <map>
#include <set>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <regex>

namespace {

namespace fs = std::filesystem;

// Every file of a folder by its path inside it.
std::map<std::string, std::string> folder_files(const fs::path& root) {
    // Keys use forward slashes on every platform, so tests can write "teams/index.html". As whole
    // maps compare with ==, one comparison covers both the set of files and all their bytes.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = file_bytes(entry.path());
    return files;
}

// Looks at the shape of the bytes: a lead byte tells the length, and the bytes after it must be
// continuation bytes. For 0xC3 0xA9, 0xC3 >> 5 is 6, so the length is 2, and 0xA9 >> 6 is 2, so it
// passes. A lone 0xE9, an e acute in Windows-1252, asks for 3 bytes and fails at the end of a
// text.
bool valid_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80       ? 1
                                   : byte >> 5 == 6  ? 2
                                   : byte >> 4 == 14 ? 3
                                   : byte >> 3 == 30 ? 4
                                                     : 0;
        // Length 0 is a byte that cannot start a character, such as a stray continuation byte. The
        // check against the size has to come before the loop below, which reads up to text[i +
        // length - 1].
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if (static_cast<unsigned char>(text[i + k]) >> 6 != 2)
                return false;
        i += length;
    }
    return true;
}

// Every quoted text that follows opener (as in href="..."), in order. These
// scans run over every page of a site: by hand, as the standard regex is slow
// there in the unoptimized sanitizer build.
std::vector<std::string> quoted_after(const std::string& bytes, const std::string& opener) {
    std::vector<std::string> found;
    for (std::size_t at = bytes.find(opener); at != std::string::npos;
         at = bytes.find(opener, at + opener.size())) {
        const std::size_t start = at + opener.size();
        const std::size_t end = bytes.find('"', start);
        // An opener whose quote is never closed ends the scan, and what was found before it is
        // still returned.
        if (end == std::string::npos)
            break;
        found.push_back(bytes.substr(start, end - start));
    }
    return found;
}

// The pages named in a page's data, where a row's cell or a searched name is
// ["text", "players/name.html"].
std::vector<std::string> data_links(const std::string& bytes) {
    // All links into players/ come first, then those into teams/, so the order is not that of the
    // page.
    std::vector<std::string> found;
    for (const std::string folder : {"players/", "teams/"}) {
        const std::string opener = "\"" + folder;
        for (std::size_t at = bytes.find(opener); at != std::string::npos;
             at = bytes.find(opener, at + 1)) {
            std::size_t end = at + opener.size();
            while (end < bytes.size() && ((bytes[end] >= 'a' && bytes[end] <= 'z') ||
                                          (bytes[end] >= '0' && bytes[end] <= '9') ||
                                          bytes[end] == '-'))
                ++end;
            // The closing bracket tells a data link from an href, whose quote is followed by
            // something else. For "players/bob.html"] with its first quote at 0, the opener is 9
            // long and end is 12; the 7 characters there match, and 16 characters from 1 give
            // players/bob.html. The first condition turns down an empty name.
            if (end > at + opener.size() && bytes.compare(end, 7, ".html\"]") == 0)
                found.push_back(bytes.substr(at + 1, end + 5 - at - 1));
        }
    }
    return found;
}

// SOURCE_DATE_EPOCH, the time a report takes for the weeks it publishes
// first, while this lives.
class publishing_time {
public:
    explicit publishing_time(const char* seconds) { set(seconds); }
    // Unset at the end of the scope, so that reports run after it in the same test no longer see
    // the fixed time.
    ~publishing_time() { set(nullptr); }

private:
    static void set(const char* seconds) {
#ifdef _WIN32
        _putenv_s("SOURCE_DATE_EPOCH", seconds ? seconds : "");
#else
        if (seconds)
            setenv("SOURCE_DATE_EPOCH", seconds, 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
#endif
    }
};

// A league of twelve simulated weeks, and a report of it in site/.
class Report : public ::testing::Test {
protected:
    // Thirteen weeks are simulated but only the first twelve are added. The last is kept for tests
    // that call add_weeks(12, 13) to see what a new week does to a site already written.
    void SetUp() override {
        weeks_ = simulate_weeks(5, 13);
        add_weeks(0, 12);
    }

    // Adds weeks from up to but not including to, all in one run and in order. A failed ASSERT in
    // here ends only this helper, not the test that called it.
    void add_weeks(std::size_t from, std::size_t to) {
        std::vector<std::string> add = {"add", league_};
        for (std::size_t i = from; i < to; ++i) {
            add.push_back(folder_.file("w" + std::to_string(i) + ".tms"));
            ASSERT_TRUE(save_team_file(add.back(), weeks_[i]));
        }
        ASSERT_EQ(run_grelt_stats(add).code, 0);
    }

    // The extra options go after the fixed arguments. The exit code is left to the caller to
    // check, as several tests expect a refusal.
    cli_result report(const std::string& out, std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"report", league_, "--out", out});
        return run_grelt_stats(more);
    }

    std::vector<team_blocks> weeks_;
    temp_folder folder_;
    // Built from folder_, as site_ is, so both must stay declared after it: members are
    // initialised in the order of their declaration.
    std::string league_ = folder_.file("league.sta");
    std::string site_ = folder_.file("site");
};

TEST_F(Report, HoldsEveryPageLinkedRelativelyInUtf8) {
    const cli_result result = report(site_);
    ASSERT_EQ(result.code, 0) << result.err;
    const auto files = folder_files(site_);

    const std::string info = run_grelt_stats({"info", league_}).out;
    // Reads the number after "key: " in the output of info. The first match counts, and "players:
    // " is also the end of "dead players: ", so info has to print the line of all players before
    // that of the dead.
    const auto count_of = [&](const std::string& key) {
        return std::stoul(info.substr(info.find(key + ": ") + key.size() + 2));
    };
    std::size_t tables = 0, teams = 0, players = 0;
    for (const auto& [path, bytes] : files) {
        // Each comparison adds 1 when it holds. The index pages of teams/ and players/ are left
        // out because they stand for no single team or player; under tables/ every file counts.
        tables += path.starts_with("tables/");
        teams += path.starts_with("teams/") && path != "teams/index.html";
        players += path.starts_with("players/") && path != "players/index.html";
    }
    EXPECT_EQ(tables, 24u);
    EXPECT_EQ(teams, count_of("teams"));
    EXPECT_EQ(players, count_of("players"));
    EXPECT_GT(count_of("dead players"), 0u);
    for (const char* page : {"index.html", "report.css", "report.js", "search.js", "feed.xml",
                             "records.html", "seasons/index.html", "seasons/season-1.html",
                             "players/index.html", "teams/index.html",
                             "tables/player-season-rushing.html", "tables/team-best-all.html"})
        EXPECT_TRUE(files.contains(page)) << page;

    // Links in the pages, and in the rows and names kept as data (from the root).
    std::size_t data_linked = 0;
    for (const auto& [path, bytes] : files) {
        EXPECT_FALSE(is_device_name(fs::path(path).filename().string())) << path;
        // These links are written from the site's root, so they are looked up as they stand, while
        // an href further down is first joined to its page's folder.
        for (const std::string& link : data_links(bytes)) {
            EXPECT_TRUE(files.contains(link)) << path << " links to missing " << link;
            ++data_linked;
        }
        EXPECT_TRUE(valid_utf8(bytes)) << path;
        // Only the feed's namespace names a web address.
        const std::string atom = "xmlns=\"http://www.w3.org/2005/Atom\"";
        // The text xmlns=" is 7 characters long, so an address that belongs to the namespace has
        // the attribute starting at at - 7. Testing at >= 7 first keeps that subtraction from
        // wrapping below zero.
        for (std::size_t at = bytes.find("http"); at != std::string::npos;
             at = bytes.find("http", at + 1))
            EXPECT_TRUE(at >= 7 && bytes.compare(at - 7, atom.size(), atom) == 0) << path;
        // Style sheet, scripts and feed have been checked for encoding and addresses by now; the
        // rest is about HTML.
        if (!path.ends_with(".html"))
            continue;
        EXPECT_TRUE(bytes.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
                                      "<meta charset=\"utf-8\">\n"))
            << path;
        const fs::path folder = fs::path(path).parent_path();
        std::vector<std::string> targets = quoted_after(bytes, "href=\"");
        for (std::string& target : quoted_after(bytes, "src=\""))
            targets.push_back(std::move(target));
        for (const std::string& target : targets) {
            // An empty data URL points at no file, so there is nothing to look up.
            if (target == "data:,")
                continue;
            // A link within the page: the id must be in these same bytes.
            if (target.starts_with('#')) {
                EXPECT_NE(bytes.find("id=\"" + target.substr(1) + "\""), std::string::npos);
                continue;
            }
            EXPECT_EQ(target.find("//"), std::string::npos) << path << ": " << target;
            // A path from the server's root would break as soon as the site lies in a subfolder or
            // is opened from disk.
            EXPECT_NE(target.front(), '/') << path << ": " << target;
            const std::size_t hash = target.find('#');
            // Without a hash, substr(0, npos) takes the whole target. From teams/a.html,
            // "../report.css" becomes "teams/../report.css" and then "report.css", which is a key
            // of files; this works on the text alone and never asks the disk.
            const std::string inside =
                (folder / target.substr(0, hash)).lexically_normal().generic_string();
            // An ASSERT, since files.at(inside) below would throw for a missing page.
            ASSERT_TRUE(files.contains(inside)) << path << " links to missing " << target;
            if (hash != std::string::npos) {
                EXPECT_NE(files.at(inside).find("id=\"" + target.substr(hash + 1) + "\""),
                          std::string::npos)
                    << path << ": " << target;
            }
        }
    }
    EXPECT_GT(data_linked, players); // each player in the search's names at least
}

// People read words: no page names a figure by its key ("kills_for"), as
// scripts do.
TEST_F(Report, NoPageNamesAFigureByItsKey) {
    ASSERT_EQ(report(site_).code, 0);
    // Goes through all files of the site, the scripts and the feed as well as the pages.
    for (const auto& [path, bytes] : folder_files(site_))
        for (const figure_entry& figure : all_figures()) {
            if (figure.key.find('_') != std::string_view::npos) { // not "wins", a word too
                EXPECT_EQ(bytes.find(figure.key), std::string::npos) << path << ": " << figure.key;
            }
        }
}

// A feat that several share is told by its amount, then by how many share
// it: "5, shared by 6 players", never "shared by 6 players 5".
TEST_F(Report, ASharedFeatReadsItsAmountFirst) {
    ASSERT_EQ(report(site_).code, 0);
    const std::regex amount_first("[0-9], shared by [0-9]+ (players|teams)");
    const std::regex count_then_amount("shared by [0-9]+ (players|teams) [0-9]");
    // Without this flag the test would also pass on a site that tells of no shared feat at all.
    bool told = false;
    for (const auto& [path, bytes] : folder_files(site_)) {
        told = told || std::regex_search(bytes, amount_first);
        EXPECT_FALSE(std::regex_search(bytes, count_then_amount)) << path;
    }
    EXPECT_TRUE(told);
}

// The cells of each row of a table page's data: a cell is a JSON string, or
// [text, link]; the texts come back in UTF-8.
std::vector<std::vector<std::string>> data_rows(const std::string& page) {
    const std::size_t start = page.find("<script type=\"application/json\" class=\"rows\">");
    const std::string data = page.substr(start, page.find("</script>", start) - start);
    std::vector<std::vector<std::string>> rows;
    // Each row is a line of its own that starts with a bracket. Starting at line + 2 skips the
    // newline and that bracket; a last row without a newline has end at npos, so the size of data
    // bounds the loop as well.
    for (std::size_t line = data.find("\n["); line != std::string::npos;
         line = data.find("\n[", line + 1)) {
        rows.emplace_back();
        const std::size_t end = data.find('\n', line + 1);
        for (std::size_t i = line + 2; i < end && i < data.size(); ++i) {
            if (data[i] != '"')
                continue;
            std::string text;
            for (++i; data[i] != '"'; ++i) {
                if (data[i] != '\\') {
                    text += data[i];
                } else if (data[++i] == 'u') {
                    text += static_cast<char>(std::stoi(data.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                } else {
                    text += data[i];
                }
            }
            // So ["Bob", "players/bob.html"] counts as one cell, "Bob", and the row lines up with
            // the same row of an HTML table, which html_rows reads.
            if (!text.ends_with(".html")) // a link's target follows its text
                rows.back().push_back(text);
        }
    }
    return rows;
}

// The cells of each row of an HTML table, as text.
std::vector<std::vector<std::string>> html_rows(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    // The dot does not match a newline, so a row must stand on one line, and the greedy match
    // cannot run on into the next row. Cells share a line, which is why theirs is the lazy one.
    const std::regex row("<tr>(.*)</tr>"), cell("<td[^>]*>(.*?)</td>");
    // Starting at the body leaves the heading row out. Text without a tbody makes substr throw,
    // which fails the test.
    const std::string body = html.substr(html.find("<tbody>"));
    for (std::sregex_iterator r(body.begin(), body.end(), row), end; r != end; ++r) {
        rows.emplace_back();
        const std::string cells = (*r)[1];
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
            std::string text = std::regex_replace((*c)[1].str(), std::regex("&lt;"), "<");
            text = std::regex_replace(text, std::regex("&quot;"), "\"");
            // The ampersand comes last: were it first, "&amp;lt;" would turn into "&lt;" and then
            // into "<", though the cell shows "&lt;".
            rows.back().push_back(std::regex_replace(text, std::regex("&amp;"), "&"));
        }
    }
    return rows;
}

TEST_F(Report, TablePagesHoldTheRowsOfTheTableCommand) {
    // The report and the table command get the same two options, as the headers are compared byte
    // for byte and the rows cell for cell.
    ASSERT_EQ(report(site_, {"--hide-value", "--wins-losses-ties"}).code, 0);
    for (const char* view : {"player-season", "player-best", "team-career"})
        for (const char* set : {"rushing", "all"}) {
            const std::string page = file_bytes(site_ + "/tables/" + view + "-" + set + ".html");
            const cli_result html = run_grelt_stats({"table", league_, view, set, "--format=html",
                                                     "--hide-value", "--wins-losses-ties"});
            const auto header = [](const std::string& text) {
                const std::size_t start = text.find("<thead>");
                return text.substr(start, text.find("</thead>") - start);
            };
            EXPECT_EQ(header(page), header(html.out)) << view << ' ' << set;
            const auto rows = html_rows(html.out);
            // Two empty lists would be equal too, so the table must have rows for the next check
            // to mean something.
            EXPECT_GT(rows.size(), 5u);
            EXPECT_EQ(data_rows(page), rows) << view << ' ' << set;
        }
}

// A team's page names everyone who ever played for it, the dead too, each
// linked to their page, whatever the tables leave out.
TEST_F(Report, ATeamPageListsEveryoneWhoPlayedForIt) {
    ASSERT_EQ(report(site_, {"--no-dead"}).code, 0);
    // The table is asked for without --no-dead, so it names the dead that the report was told to
    // leave out of its tables. That makes it the measure of who belongs on a team's page.
    const auto players =
        html_rows(run_grelt_stats({"table", league_, "player-career", "--format=html"}).out);
    // A multiset, because two players of one team may share race and name, and both have to be
    // listed.
    std::map<std::string, std::multiset<std::string>> by_team; // race and name
    for (const auto& row : players)
        by_team[row[2]].insert(row[0] + " " + row[1]);
    ASSERT_GT(by_team.size(), 1u);
    std::size_t dead = 0;
    const std::regex player_link("\"players/[a-z0-9-]+\\.html\"\\]");
    for (const auto& [team, names] : by_team) {
        const std::string page =
            file_bytes(site_ + "/teams/" + page_slug(team, "team") + ".html");
        std::multiset<std::string> listed;
        for (const auto& row : data_rows(page)) {
            listed.insert(row[0] + " " + row[1]);
            // In a team page's rows the third cell tells what became of the player, while in the
            // career table above it is the team.
            dead += row[2].starts_with("died in week ");
        }
        EXPECT_EQ(listed, names) << team;
        // Counts the links in the whole page, so a row without its link, or a player linked twice,
        // shows up as a wrong number.
        EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), player_link),
                                std::sregex_iterator()),
                  std::ptrdiff_t(names.size()))
            << team;
    }
    // Makes sure the league had dead players to list; otherwise the test would pass without trying
    // them.
    EXPECT_GT(dead, 0u);
}

TEST_F(Report, SameLeagueSameBytesAndANewWeekReplacesTheSite) {
    {
        // Both reports in this block share one fixed time, so their new weeks get the same dates.
        // The block ends before the next report, which runs at the real time.
        const publishing_time at("1766000000");
        ASSERT_EQ(report(site_).code, 0);
        ASSERT_EQ(report(folder_.file("again")).code, 0);
    }
    const auto first = folder_files(site_);
    EXPECT_EQ(first, folder_files(folder_.file("again")));
    // Over the same site, the same league gives the same bytes at any time.
    ASSERT_EQ(report(folder_.file("again")).code, 0);
    EXPECT_EQ(first, folder_files(folder_.file("again")));

    add_weeks(12, 13);
    // The slash at the end names the same folder, and the site in it is replaced just the same.
    const cli_result replaced = report(site_ + "/");
    ASSERT_EQ(replaced.code, 0) << replaced.err;
    const auto second = folder_files(site_);
    EXPECT_NE(first.at("index.html"), second.at("index.html"));
    // Twelve weeks reach season 2 week 3, as the message expected further down shows, so the
    // thirteenth is week 4.
    EXPECT_NE(second.at("index.html").find("Season 2, week 4"), std::string::npos);
    // Nothing is left beside the site from building or swapping it.
    for (const std::string& entry : folder_.entries())
        EXPECT_TRUE(entry == "site" || entry == "again" || entry.ends_with(".tms") ||
                    entry.starts_with("league.sta"))
            << entry;
}

TEST_F(Report, EachWeekHasAPageAndKeepsTheDateTheSiteFirstPublishedIt) {
    {
        const publishing_time at("1766000000");
        ASSERT_EQ(report(site_).code, 0);
    }
    // The second time is 600000 seconds after the first, which is 6 days, 22 hours and 40 minutes.
    // Only the week added here may carry it; the twelve before it were published by the first run.
    add_weeks(12, 13);
    {
        const publishing_time at("1766600000");
        ASSERT_EQ(report(site_).code, 0);
    }
    const std::string feed = file_bytes(site_ + "/feed.xml");
    // Matches the id, the date and the link of an entry only when they follow each other directly,
    // and captures the week's number, its date and its page.
    const std::regex entry("<id>[^<]*:week:([0-9]+)</id>\n<updated>([^<]*)</updated>\n"
                           "<link rel=\"alternate\" type=\"text/html\" href=\"([^\"]*)\"/>");
    std::map<int, std::string> dated;
    for (std::sregex_iterator it(feed.begin(), feed.end(), entry), end; it != end; ++it) {
        const int week = std::stoi((*it)[1]);
        dated[week] = (*it)[2];
        EXPECT_EQ((*it)[3], "weeks/week-" + std::to_string(week) + ".html");
        EXPECT_TRUE(fs::exists(site_ + "/" + (*it)[3].str())) << week;
    }
    // An ASSERT, as std::prev(dated.end()) needs a map that is not empty. The map is sorted by
    // week, so its last element is the newest one.
    ASSERT_EQ(dated.size(), 13u);
    const std::string latest = std::prev(dated.end())->second;
    EXPECT_EQ(latest, "2025-12-24T18:13:20Z") << "the new week, at the second run";
    for (auto week = dated.begin(); week != std::prev(dated.end()); ++week)
        EXPECT_EQ(week->second, "2025-12-17T19:33:20Z") << week->first;
    // The date directly before the author is the feed's own, and it has to be that of its newest
    // week.
    EXPECT_NE(feed.find("<updated>2025-12-24T18:13:20Z</updated>\n<author>"), std::string::npos);
}

TEST_F(Report, TheLeaguesNameIsOnEveryPageAndStaysWithTheSite) {
    // Wants the name at the end of the title, where a page's own words may come before it, and a
    // link of class league somewhere in the page.
    const auto titled = [](const std::string& page, const std::string& name) {
        const std::size_t start = page.find("<title>");
        const std::string title = page.substr(start, page.find("</title>") - start);
        return title.ends_with(name) && page.find("class=\"league\" href") != std::string::npos;
    };
    ASSERT_EQ(report(site_).code, 0);
    EXPECT_TRUE(titled(file_bytes(site_ + "/index.html"), "league")); // from league.sta

    ASSERT_EQ(report(site_, {"--name", "Caf\xC3\xA9 <Cup> & \"Co\"\x01"}).code, 0);
    // The two bytes of the accented letter stay as they are, "<", "&" and the quotes are escaped,
    // ">" is left alone, and the control character 0x01 becomes U+FFFD, which is EF BF BD in
    // UTF-8.
    const std::string shown = "Caf\xC3\xA9 &lt;Cup> &amp; &quot;Co&quot;\xEF\xBF\xBD";
    for (const auto& [path, bytes] : folder_files(site_)) {
        if (path.ends_with(".html")) {
            EXPECT_TRUE(titled(bytes, shown)) << path;
        }
    }

    add_weeks(12, 13);
    // Run without --name: the name has to come from the site being replaced, not from the league
    // file's name as in the first report.
    ASSERT_EQ(report(site_).code, 0);
    EXPECT_TRUE(titled(file_bytes(site_ + "/index.html"), shown));
    EXPECT_TRUE(titled(file_bytes(site_ + "/teams/index.html"), shown));

    // A long name, its quotes six times as long escaped, is kept as well.
    std::string long_name;
    // 4000 times 5 characters make 20000; each of the 4000 quotes grows from 1 character to 6, so
    // the escaped name is 40000 long. The second report has to read all of that back.
    for (int i = 0; i < 4000; ++i)
        long_name += "Cup \"";
    ASSERT_EQ(report(site_, {"--name", long_name}).code, 0);
    ASSERT_EQ(report(site_).code, 0);
    EXPECT_TRUE(titled(file_bytes(site_ + "/index.html"),
                       std::regex_replace(long_name, std::regex("\""), "&quot;")));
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
    // The league is turned down before the output folder is even created.
    EXPECT_FALSE(fs::exists(folder_.file("b")));

    // No folder, no league, one argument too many, and an option that report does not take. The
    // last two name a folder that would be refused with 1, so the 2 shows that arguments are
    // judged first.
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

// The keeper's notes put into the site folder survive the next report.
TEST_F(Report, ASiteWithTheKeepersOwnFilesInItIsRefusedAndKept) {
    ASSERT_EQ(report(site_).code, 0);
    std::ofstream(site_ + "/thesis.txt") << "mine";
    const auto before = folder_files(site_);
    // One file that no report wrote is enough to refuse the whole folder, even though the rest of
    // it is a real site. The message names that file so the keeper can find it.
    const cli_result refused = report(site_);
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "grelt-stats: " + site_ +
                               ": holds other files (thesis.txt was not written by a report); "
                               "give a new or empty folder\n");
    EXPECT_EQ(folder_files(site_), before);
}

// Each with a plain reason, its names escaped as in every message.
TEST_F(Report, MessagesSayPlainlyWhatIsWrong) {
    fs::create_directory(site_);
#ifndef _WIN32 // a shell to start it in a folder, and names with control characters
    // The current folder, from the real program run inside it.
    const std::string inside = "cd " + site_ + " && " + GRELT_STATS_BINARY + " report " + league_;
    const std::string err = folder_.file("err.txt");
    // The first two are the current folder itself, the other two hold it.
    for (const char* out : {".", "./", "..", "/"}) {
        const int status = std::system((inside + " --out " + out + " 2>" + err).c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        EXPECT_EQ(file_bytes(err), "grelt-stats: " + std::string(out) +
                                       ": is the current folder or holds it, which cannot be "
                                       "replaced; name a folder for the site inside it\n");
    }
    EXPECT_TRUE(fs::is_empty(site_));

    // index.html a FIFO or a folder: refused at once, never waited on.
    for (const bool fifo : {true, false}) {
        const std::string index = site_ + "/index.html";
        ASSERT_EQ(fifo ? ::mkfifo(index.c_str(), 0600) : ::mkdir(index.c_str(), 0700), 0);
        // Opening a FIFO that nobody writes to can block for good. With timeout such a hang ends
        // with an exit code other than 1, so the test fails instead of standing still.
        const int status = std::system(("timeout 60 " + std::string(GRELT_STATS_BINARY) +
                                        " report " + league_ + " --out " + site_ + " 2>" + err)
                                           .c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(file_bytes(err), "grelt-stats: " + site_ +
                                       ": holds other files (index.html was not written by a "
                                       "report); give a new or empty folder\n");
        // Removes the FIFO or the empty folder, so the next round can make its own index.html and
        // the folder is empty again for the last check.
        fs::remove(index);
    }

    // Holds the sequence that clears a terminal's screen, and a bell. The folder gets these raw
    // bytes in its name, but the message must spell them out as \x1B and \x07.
    const std::string named = folder_.file("site\x1B[2J\x07");
    const cli_result written = report(named);
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(written.out, folder_.file("site\\x1B[2J\\x07") + ": report of season 2 week 3\n");
#endif

    for (const auto& args : std::vector<std::vector<std::string>>{
             {"report", "", "--out", site_}, {"add", "", "w.tms"}, {"info", ""}}) {
        const cli_result empty = run_grelt_stats(args);
        EXPECT_EQ(empty.code, 2);
        // The command's own name, args[0], opens the message, so the same check is expected of all
        // three commands.
        EXPECT_EQ(empty.err, "grelt-stats " + args[0] +
                                 ": an argument is empty where a file name or a value belongs\n");
    }
    EXPECT_TRUE(fs::is_empty(site_));
}

} // namespace
