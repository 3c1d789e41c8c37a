/*
 * Builds small sites in a temporary folder, in one call with replace_folder or piece by piece with
 * a folder_replacement, and checks that a folder is swapped as a whole or left alone. With the
 * class, add() takes the contents and finish() makes them visible. A file name and a mark passed
 * to both decide whether a folder that already holds something may be replaced.
 */
#include "folder_sites.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(FolderReplacement, ReplacesItsOwnFolderWholeAndLeavesNothingBeside) {
    temp_folder folder;
    const std::string site = folder.file("site");
    // The folder does not exist yet, so the first call creates it and the second one replaces it.
    ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    EXPECT_EQ(read_text(site + "/a/b.txt"), "b");
    ASSERT_TRUE(replace_folder(site, second_site, "index.html", "MARK"));
    EXPECT_EQ(read_text(site + "/index.html"), "MARK two");
    EXPECT_FALSE(fs::exists(site + "/a")); // exactly the new files
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"site"});
    // The list has one name to a line in the order the files were given, and leaves out its own
    // name.
    EXPECT_EQ(read_text(site + "/" + std::string(written_list_name)), "index.html\nc.txt\n");
}

// Files come one after the other, a long one in parts; nothing shows in
// the folder until the end, and an unfinished replacement leaves no trace.
TEST(FolderReplacement, FilesAddedOneByOneAppearWholeAtTheEnd) {
    temp_folder folder;
    const std::string site = folder.file("site");
    ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    {
        // The block ends without finish(), so clearing up falls to the destructor.
        folder_replacement unfinished(site, "index.html", "MARK");
        ASSERT_TRUE(unfinished.add("index.html", "MARK never"));
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"site"});

    folder_replacement replacement(site, "index.html", "MARK");
    ASSERT_TRUE(replacement.add("index.html", "MARK "));
    // Adding the same name again right away continues that file: "MARK " and "in parts" become
    // "MARK in parts", and the list names it once.
    ASSERT_TRUE(replacement.add("index.html", "in parts"));
    ASSERT_TRUE(replacement.add("d/e.txt", "e"));
    EXPECT_EQ(read_text(site + "/index.html"), "MARK one");
    ASSERT_TRUE(replacement.finish());
    EXPECT_EQ(read_text(site + "/index.html"), "MARK in parts");
    EXPECT_EQ(read_text(site + "/d/e.txt"), "e");
    EXPECT_FALSE(fs::exists(site + "/a"));
    EXPECT_EQ(read_text(site + "/" + std::string(written_list_name)), "index.html\nd/e.txt\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"site"});
}

TEST(FolderReplacement, AFailedWriteLeavesTheOldFolderAsItWas) {
    temp_folder folder;
    const std::string site = folder.file("site");
    ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    // "x" is made a file, so "x/y" cannot be written.
    const file_result failed = replace_folder(
        site, {{"index.html", "MARK new"}, {"x", "1"}, {"x/y", "2"}}, "index.html", "MARK");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.problem, file_problem::cannot_write);
    // The first two files could be written and only the third could not, yet none of the new
    // content may show.
    EXPECT_EQ(read_text(site + "/index.html"), "MARK one");
    EXPECT_EQ(read_text(site + "/a/b.txt"), "b");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"site"});
}

TEST(FolderReplacement, OnlyAnEmptyOrMarkedFolderIsReplacedAndALinkIsFollowed) {
    temp_folder folder;
    // An empty folder needs no mark, as there is nothing in it to lose.
    fs::create_directory(folder.file("empty"));
    EXPECT_TRUE(replace_folder(folder.file("empty"), first_site, "index.html", "MARK"));

    fs::create_directory(folder.file("mine"));
    // The file has the expected name but not the mark, so the name alone must not be enough.
    std::ofstream(folder.file("mine/index.html")) << "my own page";
    const file_result refused =
        replace_folder(folder.file("mine"), first_site, "index.html", "MARK");
    EXPECT_EQ(refused.problem, file_problem::wrong_kind);
    EXPECT_EQ(read_text(folder.file("mine/index.html")), "my own page");

    std::ofstream(folder.file("plain")) << "a file";
    EXPECT_FALSE(replace_folder(folder.file("plain"), first_site, "index.html", "MARK"));
    EXPECT_EQ(read_text(folder.file("plain")), "a file");

#ifndef _WIN32 // links there need a privilege few users have
    // The folder holds the first site by now, so it is made afresh for the link to lead to an
    // empty one.
    fs::remove_all(folder.file("empty"));
    fs::create_directory(folder.file("empty"));
    fs::create_directory_symlink(folder.file("empty"), folder.file("link"));
    ASSERT_TRUE(replace_folder(folder.file("link"), second_site, "index.html", "MARK"));
    // The new site belongs in the folder the link points to; putting a folder in the link's own
    // place would fail here.
    EXPECT_TRUE(fs::is_symlink(folder.file("link")));
    EXPECT_EQ(read_text(folder.file("empty/index.html")), "MARK two");
#endif
}

} // namespace
