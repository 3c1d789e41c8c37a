#pragma once

#include "files/file_result.h"
#include "files/team_file_week.h"
#include "model/week_order.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A team file passed over because it is no week: short, damaged, or not to
// be read at all (why is the reason load_team_week gave), or a week that
// cannot follow the league by its games (order: another league's, or one
// whose team has gone back while the others played on).
struct skipped_file {
    std::string path;
    file_result why;
    week_comparison order;
};

// The team files of some folders that would be new weeks of a league: what a
// keeper means by "add whatever the game wrote since last time".
struct new_weeks {
    // Read and parsed, in the order to add them: by career games, so the
    // order of their names does not matter.
    std::vector<team_file_week> weeks;
    // Files older than, or repeating, the league or a week before them.
    std::size_t already_in_league = 0;
    // Files that are no week of the league (not whole, damaged, another
    // league's, a team gone back while the others played on), so one bad
    // file never holds back the weeks after it; with memory, each only the
    // first time it is seen as it is.
    std::vector<skipped_file> skipped;
    // What refuses the whole batch, naming refused_file: a folder that
    // cannot be listed, or memory that runs out.
    std::string refused_file;
    file_result read_failure;

    bool refused() const noexcept { return !refused_file.empty(); }
};

// The career games of team files already read, by path, size and time: a
// watch that looks at a folder of hundreds of weeks after each new one reads
// only the files that changed, and names a bad file once, not every round.
class week_games_memory {
public:
    // The games of the file at path as it stands (size, time), if known.
    const week_games* recall(const std::string& path) const;
    void remember(const std::string& path, const week_games& games);
    // Whether the file at path, as it stands, was skipped already.
    bool skipped(const std::string& path) const;
    void remember_skipped(const std::string& path);
    // Whether the keeper was told of the file at path, as it stands, which
    // stays remembered by its games: a week skipped for what the league is
    // now may be the next one once the league has moved on.
    bool told(const std::string& path) const;
    void remember_told(const std::string& path);

private:
    struct known {
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        week_games games;
        bool skipped = false;
        bool told = false;
    };
    const known* find(const std::string& path) const;
    static bool stamp(const std::string& path, std::uintmax_t& size, std::int64_t& modified);
    std::map<std::string, known> m_files;
};

// The team files (*.tms in any case) directly in the folders, of the league
// whose teams stand at league (empty for a new league). Each file is compared
// with the league as it will be after the ones before it. A file that is no
// week is skipped; a folder that cannot be listed refuses the batch. With
// memory, files known there to be in the league already are not read again,
// nor files skipped already.
new_weeks find_new_weeks(const week_games& league, const std::vector<std::string>& folders,
                         week_games_memory* memory = nullptr);

// The team files (*.tms in any case) directly in folder, sorted by name.
file_result list_team_files(const std::string& folder, std::vector<std::string>& files);
