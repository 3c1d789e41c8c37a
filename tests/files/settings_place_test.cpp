// Where the settings file goes: only on firm ground, never "/.config" for a
// missing home and never a home folder made up for it.

#include "files/settings_place.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// All the cases share one temporary folder, so what one makes is there for those after it: the
// fourth makes .config in the home, and the later case with a relative config folder finds it
// there.
TEST(SettingsPlace, IsTakenOnlyWhereItsFolderExistsOrCanBeMadeInAnExistingHome) {
    temp_folder folder;
    const std::string home = folder.file("home");
    const std::string config = folder.file("config");
    fs::create_directory(home);
    fs::create_directory(config);
    const std::string missing_home = folder.file("gone");
    const std::string outside = folder.file("elsewhere/config");
    // Not made here: its parent exists, so it may be made, while the parent of the outside folder
    // is missing too.
    const std::string inside = home + "/cfg";
    const std::string a_file = folder.file("a-file");
    std::ofstream(a_file) << "not a folder";
    const std::string conf = "/app/app.conf";
    // A null pointer stands for a variable that is not set, "" for one set to nothing. The
    // pointers taken with c_str() lean on the strings above, which must stay unchanged while the
    // table is in use.
    const struct {
        const char* name;
        const char* xdg;
        const char* home;
        std::string file;   // "" for no place
        std::string reason; // when there is no place
    } cases[] = {
        {"no variables", nullptr, nullptr, "", "there is no home folder to keep them in"},
        {"empty home", nullptr, "", "", "there is no home folder to keep them in"},
        {"relative home", nullptr, "home", "", "there is no home folder to keep them in"},
        {"home, its .config still to make", nullptr, home.c_str(), home + "/.config" + conf, ""},
        {"missing home", nullptr, missing_home.c_str(), "",
         "the home folder " + missing_home + " does not exist"},
        {"config folder there", config.c_str(), missing_home.c_str(), config + conf, ""},
        {"relative config folder: the home's", "config", home.c_str(), home + "/.config" + conf,
         ""},
        {"config folder inside the home", inside.c_str(), home.c_str(), inside + conf, ""},
        {"config folder missing, outside the home", outside.c_str(), home.c_str(), "",
         "the folder " + outside + " does not exist"},
        {"config folder missing, no home", outside.c_str(), nullptr, "",
         "the folder " + outside + " does not exist"},
        {"a file for the home", nullptr, a_file.c_str(), "",
         a_file + " is not a folder"},
        {"a file for the config folder", a_file.c_str(), home.c_str(), "",
         a_file + " is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const settings_place place = find_settings_place(c.xdg, c.home, "app");
        EXPECT_EQ(place.file, c.file);
        EXPECT_EQ(place.reason, c.reason);
        // Asked even when no place was found: it must then give the same reason again, and an
        // empty one when the folder is there or was made.
        EXPECT_EQ(make_settings_folder(place).reason, c.reason);
        if (!place.found())
            continue;
        struct stat info {};
        // The folder checked is the innermost one: for config/app/app.conf it is config/app, not
        // the config folder that was there before.
        ASSERT_EQ(::stat(fs::path(place.file).parent_path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // Nothing was made where there was no place.
    EXPECT_FALSE(fs::exists(missing_home));
    // Looks at the parent of the missing config folder, so a half-made path would show as well.
    EXPECT_FALSE(fs::exists(folder.file("elsewhere")));
}

} // namespace
