/*
 * Checks numbers written with at most five significant digits and no trailing zeros. Values that
 * round to less than 0.0001, or to 100000 and more, take an exponent. The caller passes the
 * decimal separator, which also applies inside the exponent form.
 */
#include "views/number_format.h"

#include <gtest/gtest.h>

namespace {

struct average_case {
    int dividend;
    int divisor;
    const char* text;
};

TEST(NumberFormat, AveragesReadAsTheListShowsThem) {
    // A zero divisor gives "0", and 32767 / 3 = 10922.33... keeps just its five whole digits.
    const average_case cases[] = {
        {7, 3, "2.3333"},
        {5, 2, "2.5"},
        {6, 3, "2"},
        {-3, 2, "-1.5"},
        {1, 3, "0.33333"},
        {2, 3, "0.66667"},
        {1, 10000, "0.0001"},
        {1, 20000, "5E-5"},
        {1, 32767, "3.0519E-5"},
        {-1, 20000, "-5E-5"},
        {10, 5, "2"},
        {32767, 1, "32767"},
        {-32768, 1, "-32768"},
        {32767, 3, "10922"},
        {1, 7, "0.14286"},
        {9, 0, "0"},
        {0, 0, "0"},
        {0, -5, "0"},
        // Ties of the fifth digit round away from zero.
        {32765, 2, "16383"},
        {33, 32, "1.0313"},
        {-33, 32, "-1.0313"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_average(c.dividend, c.divisor, '.'), c.text)
            << c.dividend << " / " << c.divisor;
}

TEST(NumberFormat, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(format_average(7, 3, ','), "2,3333");
    EXPECT_EQ(format_average(1, 32767, ','), "3,0519E-5");
    EXPECT_EQ(format_average(6, 3, ','), "2");
}

TEST(NumberFormat, RoundingThatCarriesIntoANewDigit) {
    // The rounded value decides the form: 99999.6 becomes 100000, which has a sixth whole digit
    // and so takes an exponent, while 9.99996 becomes 10.000 and drops its zeros.
    EXPECT_EQ(format_general(9.99996F, '.'), "10");
    EXPECT_EQ(format_general(0.0000999996F, '.'), "0.0001"); // back into fixed form
    EXPECT_EQ(format_general(99999.6F, '.'), "1E+5");
    EXPECT_EQ(format_general(123456.0F, '.'), "1.2346E+5");
}

} // namespace
