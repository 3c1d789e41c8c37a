#include "views/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int significant_digits = 5;
// Below 10^-4 the general format switches to exponent form; at 10^5 and
// above the digits no longer fit the precision.
constexpr int smallest_fixed_exponent = -4;
constexpr int largest_fixed_exponent = significant_digits - 1;

struct rounded_decimal {
    std::array<char, significant_digits> digits{}; // '0'..'9', digits[0] != '0'
    int count = 0;                                 // significant digits after trimming zeros
    int exponent = 0;                              // value = d.dddd x 10^exponent
};

// Rounds a positive finite value to five significant decimal digits, half
// away from zero. A float and a six-digit decimal that differ at all differ
// within 21 significant digits, so 21 correctly rounded digits show whether
// the value lies below, on or above the halfway point.
rounded_decimal round_to_significant(double magnitude) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific, 20)
            .ptr;
    *end = '\0';
    rounded_decimal result;
    std::array<int, significant_digits + 1> digits{};
    digits[0] = text[0] - '0';
    for (int i = 1; i <= significant_digits; ++i)
        digits[static_cast<std::size_t>(i)] = text[i + 1] - '0';
    const char* exponent_text = text;
    while (*exponent_text != 'e')
        ++exponent_text;
    result.exponent = std::atoi(exponent_text + 1);

    if (digits[significant_digits] >= 5) {
        int i = significant_digits - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == 9) {
            digits[static_cast<std::size_t>(i)] = 0;
            --i;
        }
        if (i < 0) {
            digits[0] = 1; // 9.9999|5 becomes 10.000
            ++result.exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    result.count = significant_digits;
    while (result.count > 1 && digits[static_cast<std::size_t>(result.count - 1)] == 0)
        --result.count;
    for (int i = 0; i < significant_digits; ++i)
        result.digits[static_cast<std::size_t>(i)] =
            static_cast<char>('0' + digits[static_cast<std::size_t>(i)]);
    return result;
}

std::string exponent_form(const rounded_decimal& number, char decimal_separator) {
    std::string text(1, number.digits[0]);
    if (number.count > 1) {
        text += decimal_separator;
        text.append(number.digits.data() + 1, static_cast<std::size_t>(number.count - 1));
    }
    text += 'E';
    text += number.exponent < 0 ? '-' : '+';
    text += std::to_string(std::abs(number.exponent));
    return text;
}

std::string fixed_form(const rounded_decimal& number, char decimal_separator) {
    std::string text;
    if (number.exponent < 0) {
        text = "0";
        text += decimal_separator;
        text.append(static_cast<std::size_t>(-number.exponent - 1), '0');
        text.append(number.digits.data(), static_cast<std::size_t>(number.count));
        return text;
    }
    const auto whole_digits = static_cast<std::size_t>(number.exponent + 1);
    const auto count = static_cast<std::size_t>(number.count);
    if (count <= whole_digits) {
        text.assign(number.digits.data(), count);
        text.append(whole_digits - count, '0');
        return text;
    }
    text.assign(number.digits.data(), whole_digits);
    text += decimal_separator;
    text.append(number.digits.data() + whole_digits, count - whole_digits);
    return text;
}

} // namespace

std::string format_general(float value, char decimal_separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0.0F)
        return "0"; // also for -0
    const rounded_decimal number = round_to_significant(std::fabs(static_cast<double>(value)));
    const bool fixed =
        number.exponent >= smallest_fixed_exponent && number.exponent <= largest_fixed_exponent;
    std::string digits =
        fixed ? fixed_form(number, decimal_separator) : exponent_form(number, decimal_separator);
    return value < 0 ? "-" + digits : digits;
}

std::string format_average(int dividend, int divisor, char decimal_separator) {
    if (divisor == 0)
        return "0";
    // The quotient of the two counters, correctly rounded to single precision.
    const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
    return format_general(quotient, decimal_separator);
}
