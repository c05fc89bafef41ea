// The number and flag parsers of Helper, written to the invariant culture's rules: integers take
// blanks and a leading sign only; floating-point numbers take every number style (blanks, leading
// or trailing sign, parentheses, currency sign, thousands separators, decimal point, exponent).
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/core/extensions/helper.h"

namespace Velorn {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The invariant culture's currency sign, U+00A4, in UTF-8.
constexpr std::string_view kCurrency = "\xC2\xA4";

// Folds only the ASCII letters A to Z; other bytes must match exactly, so the result does not
// depend on a locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The result is a view into s, so it lives no longer than the text passed in. A text of blanks
// only gives an empty view.
std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsWhite(s[b]))
        ++b;
    while (e > b && IsWhite(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// The digits of a number as the number grammar reads them, in a form from_chars accepts.
struct NumberText {
    // Kept apart from the digits because from_chars takes no leading plus, and because parentheses
    // or a trailing sign can also make the number negative.
    bool negative = false;
    std::string digits;  // "123.45e-6" without sign
};

// Checks the text from left to right in three parts (leading, digits with exponent, trailing) and
// copies only what from_chars needs into digits. The whole text must be used up and hold at least
// one digit. For example "(1,234.50)" gives negative = true and digits "1234.50".
std::optional<NumberText> ScanFloat(std::string_view s) {
    NumberText out;
    size_t p = 0;
    const size_t n = s.size();
    // Answers a zero character past the end, so the exponent look-ahead below needs no bounds
    // checks of its own.
    auto at = [&](size_t i) { return i < n ? s[i] : '\0'; };
    bool sign = false, parens = false, currency = false;

    // Leading part: blanks, one sign or an opening parenthesis, the currency sign. After a sign
    // without a currency sign, blanks end the leading part.
    while (p < n) {
        char c = s[p];
        // So "- 5" ends the leading part at the blank, finds no digit and fails, while a currency
        // sign between the minus and the blank lets the blank through.
        if (IsWhite(c) && !(sign && !currency)) {
            ++p;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            out.negative = c == '-';
            ++p;
        } else if (!sign && c == '(') {
            // An opening parenthesis also counts as the sign, which is why "(5-)" and "-(5)" are
            // both refused.
            sign = parens = true;
            out.negative = true;
            ++p;
        } else if (!currency && s.substr(p, kCurrency.size()) == kCurrency) {
            currency = true;
            p += kCurrency.size();
        } else {
            break;
        }
    }

    bool digits = false, decimal = false;
    out.digits.reserve(n);
    while (p < n) {
        char c = s[p];
        if (IsDigit(c)) {
            digits = true;
            out.digits.push_back(c);
        } else if (!decimal && c == '.') {
            // The point may come before any digit: ".5" is accepted, but "." alone fails the digit
            // test after the loop.
            decimal = true;
            out.digits.push_back('.');
        } else if (digits && !decimal && c == ',') {
            // a thousands separator: dropped
        } else {
            break;
        }
        ++p;
    }
    if (!digits) return std::nullopt;

    if (at(p) == 'e' || at(p) == 'E') {
        // Looks ahead with q and moves p only once a digit is found. In "5e" or "5e+" p stays on
        // the letter, so the final test refuses the text.
        size_t q = p + 1;
        bool expNegative = false;
        if (at(q) == '+') {
            ++q;
        } else if (at(q) == '-') {
            expNegative = true;
            ++q;
        }
        if (IsDigit(at(q))) {
            out.digits.push_back('e');
            if (expNegative) out.digits.push_back('-');
            while (IsDigit(at(q)))
                out.digits.push_back(s[q++]);
            p = q;
        }
    }

    // Trailing part: blanks, a sign when none came first, the closing parenthesis, the currency sign.
    while (p < n) {
        char c = s[p];
        if (IsWhite(c)) {
            ++p;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            out.negative = c == '-';
            ++p;
        } else if (parens && c == ')') {
            parens = false;
            ++p;
        } else if (!currency && s.substr(p, kCurrency.size()) == kCurrency) {
            currency = true;
            p += kCurrency.size();
        } else {
            break;
        }
    }
    // An unclosed parenthesis or any unread character makes the whole text invalid; no valid
    // prefix is returned.
    if (parens || p != n) return std::nullopt;
    return out;
}

// Tries the number grammar first; the words for NaN and the infinities hold no digits, so they get
// their turn only after the scan has failed. They are matched with exact letter case, blanks
// around them allowed.
template <class F>
std::optional<F> ParseFloating(std::string_view value) {
    if (auto scanned = ScanFloat(value)) {
        F result{};
        const std::string& d = scanned->digits;
        auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), result, std::chars_format::general);
        if (end != d.data() + d.size()) return std::nullopt;
        if (ec == std::errc::result_out_of_range) {
            // Too small to show is zero; too large does not convert.
            if (d.find("e-") == std::string::npos) return std::nullopt;
            // from_chars leaves result unmodified when out of range, so the zero is set here: as a
            // double, "1e-400" gives 0.
            result = 0;
        } else if (ec != std::errc()) {
            return std::nullopt;
        }
        // The sign is applied last, so "-0" yields negative zero.
        return scanned->negative ? -result : result;
    }
    std::string_view t = Trim(value);
    if (t == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (t == "Infinity") return std::numeric_limits<F>::infinity();
    if (t == "-Infinity") return -std::numeric_limits<F>::infinity();
    return std::nullopt;
}

}  // namespace

// Gathers the digits as an unsigned magnitude and applies the sign at the end, so the lowest
// int64_t, whose magnitude has no positive int64_t form, can still be read.
std::optional<int64_t> Helper::TryParseInt64(std::string_view value) {
    std::string_view t = Trim(value);
    if (t.empty()) return std::nullopt;
    size_t p = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        p = 1;
    }
    if (p >= t.size()) return std::nullopt;
    uint64_t magnitude = 0;
    // The negative side reaches one further: 9223372036854775808 against 9223372036854775807.
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    for (; p < t.size(); ++p) {
        if (!IsDigit(t[p])) return std::nullopt;
        uint64_t digit = static_cast<uint64_t>(t[p] - '0');
        // Tests before multiplying, so magnitude never passes limit. With the positive limit and
        // magnitude 922337203685477580, digit 7 gives (limit - 7) / 10 = 922337203685477580 and
        // passes; digit 8 gives 922337203685477579 and is refused.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The magnitude equal to limit does not fit int64_t and cannot be negated there, so the
    // minimum is returned directly.
    if (negative)
        return magnitude == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

std::optional<double> Helper::TryParseDouble(std::string_view value) {
    return ParseFloating<double>(value);
}

std::optional<float> Helper::TryParseFloat(std::string_view value) {
    return ParseFloating<float>(value);
}

// Nine digits make at most 999999999, which fits int, so the short loop needs no overflow check.
int Helper::String2Int(std::string_view value) {
    // Plain digits, the common case of table cells, without the general grammar.
    if (!value.empty() && value.size() <= 9) {
        int n = 0;
        size_t i = 0;
        for (; i < value.size() && IsDigit(value[i]); ++i)
            n = n * 10 + (value[i] - '0');
        // A sign, blank or other character stops the loop early; the partial n is then dropped and
        // the full parser reads the text again from its start.
        if (i == value.size()) return n;
    }
    auto v = TryParseInt64(value);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(*v);
}

int64_t Helper::String2Int64(std::string_view value) {
    return TryParseInt64(value).value_or(0);
}

float Helper::String2Float(std::string_view value) {
    return TryParseFloat(value).value_or(0.0f);
}

double Helper::String2Double(std::string_view value) {
    return TryParseDouble(value).value_or(0.0);
}

bool Helper::String2Bool(std::string_view value) {
    auto v = TryParseInt64(value);
    // An integer outside the int range is not judged by its sign; it falls through to the word
    // test, so "3000000000" answers false.
    if (v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max()) return *v > 0;
    return EqualsIgnoreCase(Trim(value), "true");
}

// The text is compared untrimmed, so " null" with a blank counts as valid.
bool Helper::IsConfigStringValid(std::string_view value) {
    return !(value.empty() || value == "-1" || value == "null" || value == "Null" || value == "NULL");
}

// An empty value is a prefix of every str, the empty one included.
bool Helper::StringStartWith(std::string_view str, std::string_view value) {
    if (str.size() < value.size()) return false;
    return str.substr(0, value.size()) == value;
}

}  // namespace Velorn
