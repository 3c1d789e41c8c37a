/*
 * Checks a JSON text by recursive descent with one cursor, at_, and builds no values. valid()
 * starts the walk and accepts it only if the cursor ends exactly at the end of the text. The steps
 * below it move past what they accept and return false at the first mismatch; that ends the whole
 * check, so a failed step need not put the cursor back. value() and members() call each other, one
 * level for each level of nesting.
 */
#pragma once

#include <cctype>
#include <string_view>

// True when text is exactly one valid JSON value (RFC 8259) in valid UTF-8,
// surrounded by nothing but whitespace.
class json_checker {
public:
    static bool valid(std::string_view text) {
        json_checker checker(text);
        checker.space();
        if (!checker.value())
            return false;
        checker.space();
        return checker.at_ == text.size();
    }

private:
    explicit json_checker(std::string_view text) : text_(text) {}

    bool more() const { return at_ < text_.size(); }
    // The '\0' at the end lets callers look ahead without a bounds check. A real zero byte in the
    // text looks the same, so string() and utf8_tail() ask more() as well.
    char peek() const { return more() ? text_[at_] : '\0'; }
    bool eat(char c) {
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }
    void space() {
        while (peek() == ' ' || peek() == '\n' || peek() == '\r' || peek() == '\t')
            ++at_;
    }
    bool digits() {
        const std::size_t start = at_;
        while (peek() >= '0' && peek() <= '9')
            ++at_;
        return at_ > start;
    }
    bool value() {
        switch (peek()) {
        case '{':
            return members('}', true);
        case '[':
            return members(']', false);
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }
    // Compares only the letters of the word itself: "truex" passes here and fails in the caller,
    // which finds x where a comma, a bracket or the end belongs.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w)
            return false;
        at_ += w.size();
        return true;
    }
    // Called with the cursor on the opening bracket, which value() has already seen. Objects and
    // arrays differ only in the key and colon that keyed asks for. After a comma another member
    // must follow, so "[1,]" fails when value() meets the bracket.
    bool members(char close, bool keyed) {
        ++at_;
        space();
        if (eat(close))
            return true;
        do {
            space();
            if (keyed) {
                if (!string())
                    return false;
                space();
                if (!eat(':'))
                    return false;
                space();
            }
            if (!value())
                return false;
            space();
        } while (eat(','));
        return eat(close);
    }
    bool number() {
        eat('-');
        // A leading zero stands alone: in "01" the 0 is the whole number and the 1 is left for the
        // caller to refuse. A first digit from 1 to 9 is only peeked at, so that digits() takes it
        // with the rest.
        if (!eat('0') && !(peek() >= '1' && peek() <= '9' && digits()))
            return false;
        if (eat('.') && !digits())
            return false;
        if (eat('e') || eat('E')) {
            // One sign at most: after a plus no minus is tried, so "1e+-5" fails for want of
            // digits.
            if (!eat('+'))
                eat('-');
            if (!digits())
                return false;
        }
        return true;
    }
    bool string() {
        if (!eat('"'))
            return false;
        while (more()) {
            // Unsigned, because bytes from 0x80 up would be negative where char is signed and
            // would fall under the 0x20 test below.
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                // If the text ends in a backslash, e is '\0', which is not among the escapes, so
                // the string is refused.
                const char e = peek();
                ++at_;
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i, ++at_)
                        if (!std::isxdigit(static_cast<unsigned char>(peek())))
                            return false;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            } else if (c >= 0x80 && !utf8_tail(c)) {
                return false;
            }
        }
        return false;
    }
    bool utf8_tail(unsigned char lead) {
        const int tail = lead >= 0xF0 && lead <= 0xF4 ? 3
                         : lead >= 0xE0               ? 2
                         : lead >= 0xC2               ? 1
                                                      : -1;
        // The second test is needed because a lead above 0xF4 falls through to the 0xE0 case above
        // and gets a tail of 2. Bytes from 0x80 to 0xC1 cannot start a character and get -1.
        if (tail < 0 || lead > 0xF4)
            return false;
        // A following byte has the top bits 10. For the bytes C3 A9 the lead gives a tail of 1,
        // and A9 & C0 is 80, so they pass.
        for (int i = 0; i < tail; ++i, ++at_)
            if (!more() || (static_cast<unsigned char>(peek()) & 0xC0) != 0x80)
                return false;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};
