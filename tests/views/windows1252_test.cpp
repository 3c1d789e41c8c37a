/*
 * Checks the conversion of Windows-1252 bytes to UTF-8, first one byte at a time and then in whole
 * texts.
 */
#include "views/windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, BytesBecomeTheirUnicodeLetters) {
    struct byte_case {
        unsigned char byte;
        const char* utf8;
    };
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no letter and keep their number as the code
    // point, so 0x81 becomes U+0081.
    const byte_case cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xE2\x82\xAC"}, // euro
        {0x81, "\xC2\x81"},
        {0x84, "\xE2\x80\x9E"},
        {0x8A, "\xC5\xA0"}, // S caron
        {0x8D, "\xC2\x8D"},
        {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},
        {0x93, "\xE2\x80\x9C"},
        {0x99, "\xE2\x84\xA2"},
        {0x9C, "\xC5\x93"}, // oe
        {0x9D, "\xC2\x9D"},
        {0x9F, "\xC5\xB8"},
        {0xA0, "\xC2\xA0"},
        {0xDF, "\xC3\x9F"},
        {0xE9, "\xC3\xA9"},
        {0xFF, "\xC3\xBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows1252_to_utf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
            << std::hex << int{c.byte};
}

TEST(Windows1252, WholeTextsKeepTheirOrderAndZeroBytes) {
    // The literal is split because a hex escape would take the 5 as another digit.
    EXPECT_EQ(windows1252_to_utf8("Caf\xE9 \x80"
                                  "5"),
              "Caf\xC3\xA9 \xE2\x82\xAC"
              "5");
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(windows1252_to_utf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(windows1252_to_utf8(""), "");
}

} // namespace
