// Replacing a folder among the user's own files, with what POSIX systems
// add: links, owners and modes, processes that were killed, a full disk.

#include "folder_sites.h"

#include "support/small_file_system.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A site the user has put a file of their own into (notes, a thesis) is no
// longer only what a report wrote: it is refused, saying which file, and
// kept whole. So is one where a written file was made a link or a folder.
TEST(FolderReplacement, OnlyAFolderOfWhatWasWrittenThereIsReplaced) {
    temp_folder folder;
    const std::string site = folder.file("site");
    const struct {
        const char* what;
        std::function<void()> change;
        std::string named;
    } changes[] = {
        {"a file of the user's", [&] { std::ofstream(site + "/a/thesis.txt") << "mine"; },
         "a/thesis.txt"},
        {"a folder of the user's", [&] { fs::create_directory(site + "/notes"); }, "notes"},
        {"a written file made a link",
         [&] {
             fs::remove(site + "/a/b.txt");
             fs::create_symlink("/etc/hostname", site + "/a/b.txt");
         },
         "a/b.txt"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        fs::remove_all(site);
        ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
        c.change();
        const file_result refused = replace_folder(site, second_site, "index.html", "MARK");
        EXPECT_EQ(refused.problem, file_problem::wrong_kind);
        EXPECT_EQ(refused.reason, "holds other files (" + c.named +
                                      " was not written by a report); give a new or empty folder");
        EXPECT_EQ(read_text(site + "/index.html"), "MARK one");
    }

    // A site written before lists were kept: its mark, and only the names
    // about to be written.
    fs::remove_all(site);
    fs::create_directory(site);
    std::ofstream(site + "/index.html") << "MARK old";
    EXPECT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    fs::remove(site + "/" + std::string(written_list_name));
    std::ofstream(site + "/thesis.txt") << "mine";
    EXPECT_FALSE(replace_folder(site, first_site, "index.html", "MARK"));
    EXPECT_EQ(read_text(site + "/thesis.txt"), "mine");
}

// Run by root, too: the site keeps its owner, group and mode (a private
// 0700 site stays private).
TEST(FolderReplacement, TheFolderKeepsItsOwnerAndMode) {
    temp_folder folder;
    const std::string site = folder.file("site");
    ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    ASSERT_EQ(::chmod(site.c_str(), 0710), 0);
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(site.c_str(), owner, 65534), 0);
    }
    ASSERT_TRUE(replace_folder(site, second_site, "index.html", "MARK"));
    struct stat info {};
    ASSERT_EQ(::stat(site.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0710u);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(read_text(site + "/index.html"), "MARK two");
}

// A replacement killed halfway leaves "site.new-PID-N" (or "site.old-PID");
// the next one removes those whose writer has ended, and only their own.
TEST(FolderReplacement, WhatKilledReplacementsLeftIsRemoved) {
    temp_folder folder;
    const std::string site = folder.file("site");
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string dead = std::to_string(ended);
    const auto leave = [&](const std::string& name, bool with_foreign) {
        ASSERT_TRUE(replace_folder(folder.file(name), first_site, "index.html", "MARK"));
        if (with_foreign)
            std::ofstream(folder.file(name + "/mine.txt")) << "mine";
    };
    leave("site.new-" + dead + "-0", false);
    leave("site.new-" + dead + "-3", false);
    leave("site.old-" + dead, false);
    leave("site.new-" + dead + "-1", true);           // holds a file of the user's
    leave("site.new-" + std::to_string(running) + "-0", false); // still being written
    leave("site.new-" + dead + "-x", false);           // not a name a replacement gives
    leave("other.new-" + dead + "-0", false);          // beside another folder
    ASSERT_TRUE(replace_folder(site, second_site, "index.html", "MARK"));
    std::vector<std::string> left = folder.entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"other.new-" + dead + "-0", "site",
                                              "site.new-" + dead + "-1",
                                              "site.new-" + dead + "-x",
                                              "site.new-" + std::to_string(running) + "-0"}));
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
}

// A full disk: the reason says so, and the old site stays.
TEST(FolderReplacement, AFullDiskIsSaidAndTheOldFolderStays) {
    small_file_system disk(256 * 1024);
    if (!disk.unavailable().empty())
        GTEST_SKIP() << disk.unavailable();
    const std::string site = disk.file("site");
    ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    const file_result full = replace_folder(
        site, {{"index.html", "MARK big"}, {"big.bin", std::string(512 * 1024, 'x')}}, "index.html",
        "MARK");
    EXPECT_EQ(full.problem, file_problem::cannot_write);
    EXPECT_EQ(full.reason, "big.bin cannot be written (No space left on device)");
    EXPECT_EQ(read_text(site + "/index.html"), "MARK one");
    EXPECT_EQ(disk.entries(), std::vector<std::string>{"site"});
}

} // namespace
