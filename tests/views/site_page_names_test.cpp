/*
 * Checks how names become page names. is_device_name spots the device names Windows reserves,
 * page_slug reduces a name to lower-case ASCII words joined by hyphens, and page_name_book hands
 * out slugs that clash with neither the reserved pages, the device names nor its own earlier
 * answers. Order matters for the book, since a later name has to step aside for an earlier one.
 */
#include "views/site_page_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SitePageNames, DeviceNamesAreKnownWithAnySuffixAndCase) {
    for (const char* device : {"CON", "con", "Prn", "AUX", "nul", "NUL.txt", "com1", "COM9",
                               "lpt1", "Lpt9.html", "con ", "nul.", "aux . txt"})
        EXPECT_TRUE(is_device_name(device)) << device;
    for (const char* other : {"cons", "console", "com", "com10", "lpt", "nul-player", "xcon",
                              "", "index"})
        EXPECT_FALSE(is_device_name(other)) << other;
}

TEST(SitePageNames, SlugsKeepLettersAndDigitsOnly) {
    EXPECT_EQ(page_slug("Bob the Bold", "player"), "bob-the-bold");
    EXPECT_EQ(page_slug("  ..Mr. T.. ", "player"), "mr-t");
    EXPECT_EQ(page_slug("\xC9lan", "player"), "lan"); // é is no ASCII letter
    // Nothing is left once the dots are gone, so the second argument becomes the page name.
    EXPECT_EQ(page_slug("...", "player"), "player");
    EXPECT_EQ(page_slug(std::string(60, 'a'), "player").size(), 40u);
}

// Each case: the names in the order they are taken, and the pages given.
TEST(SitePageNames, TheBookNeverGivesTheSitesOwnPagesOrDevicesOrARepeat) {
    struct book_case {
        std::vector<std::string> names;
        std::vector<std::string> pages;
    };
    // The fallback word comes before any number: index is reserved, so Index gives index-player,
    // and the third name, whose own slug is index-player, moves on past -2 to index-player-3.
    const book_case cases[] = {
        {{"Index", "index", "INDEX player"}, {"index-player", "index-player-2", "index-player-3"}},
        {{"CON", "Nul", "com1.", "LPT9 ", "Aux"},
         {"con-player", "nul-player", "com1-player", "lpt9-player", "aux-player"}},
        {{"Bob", "BOB", "bob!", "Bob 2"}, {"bob", "bob-2", "bob-3", "bob-2-2"}},
        {{"", "?", "player"}, {"player", "player-2", "player-3"}},
        {{"search", "Seasons"}, {"search-player", "seasons"}},
    };
    for (const book_case& c : cases) {
        // A new book per case keeps the pages taken in one case from numbering the next.
        page_name_book book({"index", "search"});
        std::vector<std::string> pages;
        for (const std::string& name : c.names)
            pages.push_back(book.take(name, "player"));
        EXPECT_EQ(pages, c.pages) << c.names.front();
    }
}

} // namespace
