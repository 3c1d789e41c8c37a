#include "files/background_folder_files.h"
#include "folder_sites.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Many files made faster than a folder of little room takes them, one in
// parts: all reach it, in order and whole.
TEST(BackgroundFolderFiles, AddsEveryFileInOrderWhileTheNextIsMade) {
    temp_folder folder;
    const std::string site = folder.file("site");
    folder_replacement replacement(site, "index.html", "MARK");
    {
        background_folder_files adding(replacement, 64);
        ASSERT_TRUE(adding.add({"index.html", "MARK "}));
        ASSERT_TRUE(adding.add({"index.html", std::string(1000, 'x')}));
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(adding.add({"p/" + std::to_string(i) + ".html", std::to_string(i)}));
        ASSERT_TRUE(adding.finish());
    }
    ASSERT_TRUE(replacement.finish());
    EXPECT_EQ(read_text(site + "/index.html"), "MARK " + std::string(1000, 'x'));
    for (int i = 0; i < 300; i += 37)
        EXPECT_EQ(read_text(site + "/p/" + std::to_string(i) + ".html"), std::to_string(i));
}

// The first failure is told by every add after it and by finish; the files
// after it are not written, and the old folder stays.
TEST(BackgroundFolderFiles, TellsTheFirstFailureAndAddsNothingAfterIt) {
    temp_folder folder;
    const std::string site = folder.file("site");
    ASSERT_TRUE(replace_folder(site, first_site, "index.html", "MARK"));
    {
        folder_replacement replacement(site, "index.html", "MARK");
        background_folder_files adding(replacement);
        adding.add({"index.html", "MARK new"});
        adding.add({"x", "1"});
        adding.add({"x/y", "2"}); // "x" is a file
        const file_result failed = adding.finish();
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.problem, file_problem::cannot_write);
        EXPECT_EQ(adding.add({"z", "3"}).reason, failed.reason);
        EXPECT_EQ(adding.finish().reason, failed.reason);
        EXPECT_FALSE(replacement.finish());
    }
    EXPECT_EQ(read_text(site + "/index.html"), "MARK one");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"site"});
}

} // namespace
