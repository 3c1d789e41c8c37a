/*
 * Feeds Windows-1252 text to the terminal, Markdown and BBCode forms and compares the UTF-8 each
 * returns. The same input is given to all three, since a character that is plain in one form can
 * be markup in another. Control characters are checked apart, together with the message form,
 * which spells them out as escapes.
 */
#include "views/safe_text.h"

#include <gtest/gtest.h>

namespace {

// U+FFFD, the replacement character, in UTF-8.
const std::string replacement = "\xEF\xBF\xBD";

struct text_case {
    std::string windows1252;
    std::string terminal;
    std::string markdown;
    std::string bbcode;
};

TEST(SafeText, EachFormEscapesWhatCouldActInIt) {
    // BBCode has no escape here: square brackets become their full-width look-alikes U+FF3B and
    // U+FF3D, while '<' passes unchanged. Line ends differ too: "\r\n" gives two replacement signs
    // in the terminal form but two spaces in the other two.
    const text_case cases[] = {
        {"Ren\xE9 \x80", "Ren\xC3\xA9 \xE2\x82\xAC", "Ren\xC3\xA9 \xE2\x82\xAC",
         "Ren\xC3\xA9 \xE2\x82\xAC"},
        {"<script>alert(1)</script>", "<script>alert(1)</script>",
         "&lt;script&gt;alert(1)&lt;/script&gt;", "<script>alert(1)</script>"},
        {"<img src=x onerror=alert(1)>", "<img src=x onerror=alert(1)>",
         "&lt;img src=x onerror=alert(1)&gt;", "<img src=x onerror=alert(1)>"},
        {"A|B & *C* _d_ `e` ~f~ \\", "A|B & *C* _d_ `e` ~f~ \\",
         "A\\|B &amp; \\*C\\* \\_d\\_ \\`e\\` \\~f\\~ \\\\", "A|B & *C* _d_ `e` ~f~ \\"},
        {"![x](javascript:1) [url=y]z[/url]", "![x](javascript:1) [url=y]z[/url]",
         "\\!\\[x\\](javascript:1) \\[url=y\\]z\\[/url\\]",
         "!\xEF\xBC\xBBx\xEF\xBC\xBD(javascript:1) \xEF\xBC\xBBurl=y\xEF\xBC\xBDz\xEF\xBC\xBB/"
         "url\xEF\xBC\xBD"},
        // Bare addresses that renderers would make links of.
        {"www.x.io WWW.y HTTPS://z ftp://w a@b.c", "www.x.io WWW.y HTTPS://z ftp://w a@b.c",
         "www\\.x.io WWW\\.y HTTPS\\://z ftp\\://w a\\@b.c",
         "www.x.io WWW.y HTTPS://z ftp://w a@b.c"},
        {"two\nlines\r\n", "two" + replacement + "lines" + replacement + replacement,
         "two lines  ", "two lines  "},
    };
    for (const text_case& c : cases) {
        EXPECT_EQ(terminal_text(c.windows1252), c.terminal) << c.windows1252;
        EXPECT_EQ(markdown_text(c.windows1252), c.markdown) << c.windows1252;
        EXPECT_EQ(bbcode_text(c.windows1252), c.bbcode) << c.windows1252;
    }
}

TEST(SafeText, ControlCharactersAreOneSignInEveryForm) {
    // ESC starting a "clear screen", BEL, tab, DEL and two undefined bytes
    // that stand for C1 controls.
    const std::string controls("\x1B\x07\t\x7F\x81\x9D\0", 7);
    // The length of 7 given above keeps the final NUL in the string, so seven signs are expected,
    // one per byte.
    std::string signs;
    for (std::size_t i = 0; i < controls.size(); ++i)
        signs += replacement;
    // The "2J" after the controls must survive as ordinary text, showing that only the control
    // bytes themselves are replaced.
    EXPECT_EQ(terminal_text(controls + "2J"), signs + "2J");
    EXPECT_EQ(markdown_text(controls + "2J"), signs + "2J");
    EXPECT_EQ(bbcode_text(controls + "2J"), signs + "2J");
    // A message escapes them as it escapes a file's name.
    EXPECT_EQ(message_text(controls + "2J\n\xE9"), "\\x1B\\x07\\t\\x7F\\x81\\x9D\\x002J\\n\xC3\xA9");
}

} // namespace
