// Every number text here comes from std::to_chars and plain ASCII tests, never from printf or the
// <cctype> functions: the process locale (set by a front end or a library) must not change a digit.
#include <charconv>
#include <cmath>
#include <vector>

#include "framework/core/format/format_values.h"

namespace Velorn::format_detail {
namespace {

// ------------------------------------------------------------------ decimal digits

// value = 0.d1d2d3... x 10^exp; no digits means zero.
struct Digits {
    // Stays set for a negative zero, which GeneralLayout shows as "-0"; the other layouts drop the
    // sign when no digits are left.
    bool negative = false;
    // ASCII digits, most significant first. After StripZeros there is no zero at either end, so an
    // empty string is the one form of zero.
    std::string d;
    // The number of digits before the point when positive: 123.45 is "12345" with exp 3, and 0.005
    // is "5" with exp -2.
    int exp = 0;
    bool zero() const { return d.empty(); }
};

// Trailing zeros can go freely because the digits stand after the point, but each leading zero
// removed lowers the exponent: "00500" with exp 3 becomes "5" with exp 1, still 5.
void StripZeros(Digits& x) {
    while (!x.d.empty() && x.d.back() == '0')
        x.d.pop_back();
    size_t lead = 0;
    while (lead < x.d.size() && x.d[lead] == '0')
        ++lead;
    if (lead) {
        x.d.erase(0, lead);
        x.exp -= static_cast<int>(lead);
    }
    if (x.d.empty()) x.exp = 0;
}

// Keeps `keep` significant digits, rounding half away from zero on the digit text.
void RoundAt(Digits& x, int keep) {
    // A negative count means that the first digit lies beyond the place after the last one kept,
    // so the value is under half a unit: 0.004 at one decimal has exp -2 and keep -1, and becomes
    // zero.
    if (keep < 0) {
        x.d.clear();
        return;
    }
    if (keep >= static_cast<int>(x.d.size())) return;
    // The first dropped digit alone decides, and the sign plays no part, so 2.5 goes to 3 and -2.5
    // to -3.
    bool up = x.d[static_cast<size_t>(keep)] >= '5';
    x.d.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (x.d[static_cast<size_t>(i)] == '9') {
                x.d[static_cast<size_t>(i)] = '0';
            } else {
                ++x.d[static_cast<size_t>(i)];
                break;
            }
        }
        // The carry ran past the first digit, or no digit was kept. 9.96 at two digits turns "99"
        // into "00", then "100" with exp 2, which is 10. 0.06 at one decimal keeps nothing and
        // becomes "1" with exp 0, which is 0.1.
        if (i < 0) {
            x.d.insert(x.d.begin(), '1');
            ++x.exp;
        }
    }
    StripZeros(x);
}

// Parses the "-1.2345e+02" or "-123.45" text of std::to_chars into digits.
Digits ParseScientific(std::string_view text) {
    Digits x;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        x.negative = true;
        ++i;
    }
    // Counts the digits before the point; -1 means that there was none and that the whole text is
    // the integer part.
    int pointAt = -1, count = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            pointAt = count;
        } else {
            x.d.push_back(text[i]);
            ++count;
        }
    }
    int e = 0;
    if (i + 1 < text.size()) {
        // std::from_chars takes a '-' but not a '+', so the plus sign has to be stepped over. In
        // fixed text the loop stops at the end, and e stays 0.
        size_t from = i + 1 + (text[i + 1] == '+' ? 1 : 0);
        std::from_chars(text.data() + from, text.data() + text.size(), e);
    }
    // "1.2345e+02" has one digit before the point and e = 2, so exp is 3; "123.45" has three and e
    // = 0, which gives the same result.
    x.exp = (pointAt < 0 ? count : pointAt) + e;
    StripZeros(x);
    return x;
}

Digits ShortestDigits(double v, bool isFloat) {
    char buf[64];
    auto res =
        isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return ParseScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// Digits precise enough to round correctly at `significant` digits.
Digits ExactDigits(double v, int significant) {
    char buf[512];
    // The 25 extra digits put the rounding done by to_chars far behind the place where RoundAt
    // cuts. The cap of 400 leaves room in the buffer for the sign, point and exponent.
    int precision = std::min(std::max(significant, 1) + 25, 400);
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    return ParseScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// Digits to `decimals` places after the point and 25 more, enough to round there correctly.
Digits ExactFixed(double v, int decimals) {
    // The largest double has 309 integer digits; with a sign, a point and the 124 decimals allowed
    // below, the text stays well within this size. 124 is the 99 decimals that ParsePrecision
    // accepts plus 25.
    char buf[800];
    auto res =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, std::min(decimals + 25, 124));
    return ParseScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// Sign and magnitude come separately so that the lowest int64_t can be held. 1200 becomes "12"
// with exp 4, and 0 becomes no digits at all.
Digits IntegerDigits(bool negative, uint64_t magnitude) {
    Digits x;
    x.negative = negative;
    x.d = std::to_string(magnitude);
    x.exp = static_cast<int>(x.d.size());
    StripZeros(x);
    return x;
}

// The digits of any numeric argument; integers stay exact.
bool NumericDigits(const FormatArg& a, Digits& out, bool& isInteger, double& asDouble) {
    switch (a.kind()) {
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Enum: {
            int64_t v = a.asSigned();
            // Negates after adding one, since the lowest int64_t has no positive counterpart in
            // its own type.
            uint64_t mag = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
            out = IntegerDigits(v < 0, mag);
            isInteger = true;
            asDouble = static_cast<double>(v);
            return true;
        }
        case FormatArg::Kind::Unsigned:
            out = IntegerDigits(false, a.asUnsigned());
            isInteger = true;
            asDouble = static_cast<double>(a.asUnsigned());
            return true;
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double:
            asDouble = a.asDouble();
            isInteger = false;
            // Floating values return no digits: how many are needed depends on the format, so the
            // caller asks ShortestDigits, ExactDigits or ExactFixed with `asDouble`.
            out = Digits{};
            return true;
        default:
            // For another kind of argument the three outputs keep what the caller put in them.
            return false;
    }
}

std::string SpecialText(double v) {
    // NaN must be tested first, since it compares false with 0 and would come out as "Infinity".
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// "1234567" -> "1,234,567".
std::string Group(const std::string& integerPart) {
    std::string out;
    int n = static_cast<int>(integerPart.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(integerPart[static_cast<size_t>(i)]);
        // A comma goes in when the digits still to come fill whole groups of three: in "1234567"
        // that is after the 1, with six left, and after the 4, with three left. The input must
        // carry no sign.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Fixed layout of digits already rounded to `decimals` places.
std::string FixedLayout(const Digits& x, int decimals, bool grouped) {
    std::string ip, fp;
    if (x.exp > 0) {
        // Places that the stripped digits no longer cover are zeros: "12" with exp 4 gives "1200".
        for (int i = 0; i < x.exp; ++i)
            ip.push_back(i < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(i)] : '0');
    } else {
        ip = "0";
    }
    for (int i = 0; i < decimals; ++i) {
        // A negative index is a zero between the point and the first digit: 0.005 has exp -2, so
        // three decimals read the indexes -2, -1 and 0 and give "005".
        int pos = x.exp + i;
        fp.push_back(pos >= 0 && pos < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(pos)] : '0');
    }
    // Tested after rounding, so -0.001 at two decimals shows as "0.00" without a minus.
    std::string out = (x.negative && !x.zero()) ? "-" : "";
    out += grouped ? Group(ip) : ip;
    if (decimals > 0) out += "." + fp;
    return out;
}

// Pads to `minDigits` but does not cut: 5 with three digits and a plus sign gives "E+005". A minus
// is written whatever `plusSign` says.
std::string ExponentText(int e, char letter, int minDigits, bool plusSign) {
    std::string digits = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    std::string out(1, letter);
    if (e < 0)
        out.push_back('-');
    else if (plusSign)
        out.push_back('+');
    return out + digits;
}

std::string ScientificLayout(const Digits& x, int decimals, bool fixedDecimals, char letter,
                             int minExpDigits) {
    std::string out = (x.negative && !x.zero()) ? "-" : "";
    // Zero has no first digit to read and takes its own path, with exponent 0.
    if (x.zero()) {
        out += "0";
        if (fixedDecimals && decimals > 0) out += "." + std::string(static_cast<size_t>(decimals), '0');
        return out + ExponentText(0, letter, minExpDigits, true);
    }
    out.push_back(x.d[0]);
    std::string rest = x.d.substr(1);
    // Fills up with zeros, or cuts without rounding, so the caller must have rounded to decimals +
    // 1 digits already.
    if (fixedDecimals) rest.resize(static_cast<size_t>(decimals), '0');
    if (!rest.empty()) out += "." + rest;
    // Digits are stored as 0.d1d2 and shown as d1.d2, so the printed exponent is one lower than
    // exp.
    return out + ExponentText(x.exp - 1, letter, minExpDigits, true);
}

// General layout: fixed unless the exponent is below -4 or at least `threshold`.
std::string GeneralLayout(const Digits& x, int threshold, char letter) {
    if (x.zero()) return x.negative ? "-0" : "0";
    int e = x.exp - 1;
    if (e < -4 || e >= threshold) return ScientificLayout(x, 0, false, letter, 2);
    // The digits that fall behind the point: "12345" with exp 3 needs 2, and 0.0001, which is "1"
    // with exp -3, needs 4. A whole number gives zero or less, hence the max.
    int decimals = std::max(0, static_cast<int>(x.d.size()) - x.exp);
    return FixedLayout(x, decimals, false);
}

// The shortest round-trip text. It turns scientific from 15 integer digits (7 for a float), or
// more when the shortest digits are longer, so that 1E+15 but 12345678901234568 and 1E+07f.
std::string ShortestText(double d, bool isFloat, char letter) {
    Digits x = ShortestDigits(d, isFloat);
    // 1E+15 has one digit and exponent 15, which reaches the limit of 15; a 17-digit whole number
    // has exponent 16, below its limit of 17, and stays fixed.
    int threshold = std::max(static_cast<int>(x.d.size()), isFloat ? 7 : 15);
    return GeneralLayout(x, threshold, letter);
}

Digits RoundedFixed(const FormatArg& a, int decimals, double scale = 1.0) {
    Digits x;
    bool isInt = false;
    double d = 0;
    NumericDigits(a, x, isInt, d);
    // An unscaled integer is rounded on its own digits and does not pass through a double, which
    // cannot hold each 64-bit integer exactly. A scaled one takes the path through the double
    // below.
    if (isInt && scale == 1.0) {
        RoundAt(x, x.exp + decimals);
        return x;
    }
    x = ExactFixed(d * scale, decimals);
    // exp counts the digits before the point, so adding the decimals gives the digits to keep:
    // 123.456 at two decimals keeps 3 + 2 = 5.
    RoundAt(x, x.exp + decimals);
    return x;
}

int ParsePrecision(std::string_view specifier, int fallback, bool& ok) {
    ok = true;
    if (specifier.size() <= 1) return fallback;
    int v = 0;
    auto r = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), v);
    // std::from_chars stops at the first character that is not a digit and reports no error, so
    // the end pointer is checked too.
    if (r.ec != std::errc() || r.ptr != specifier.data() + specifier.size() || v > 99) {
        ok = false;
        return fallback;
    }
    return v;
}

// ------------------------------------------------------------------ custom numeric formats

std::vector<std::string> SplitSections(std::string_view f) {
    // Starts with one section, so callers can read the first without a check, even for an empty
    // format.
    std::vector<std::string> out(1);
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            // Quotes and backslashes stay in the section text because ReadFormatChar reads them
            // again; here they just keep a ';' inside them from splitting.
            out.back().push_back(c);
        } else if (c == '\\' && i + 1 < f.size()) {
            out.back().push_back(c);
            out.back().push_back(f[++i]);
        } else if (c == '"' || c == '\'') {
            quote = c;
            out.back().push_back(c);
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

struct Token {
    enum Kind { Zero, Hash, Point, Literal, Exponent } kind;
    // The characters to write for a Literal and the packed form made by ReadExponent for an
    // Exponent; empty for the other kinds.
    std::string text;
};

// One section of a custom format as its characters ask: the tokens in order and what the
// placeholders and the scaling characters add up to.
struct CustomSection {
    std::vector<Token> tokens;
    int scaleCommas = 0, percent = 0, permille = 0;
    bool grouping = false;
    // "#,##0.0#" has four integer places, of which one is required (minInt), and between one
    // (fracMin) and two (fracMax) decimals.
    int intPlaces = 0, fracMin = 0, fracMax = 0, minInt = 0;
    bool scientific = false;
    // Where the integer part ends (the point or the exponent) and where its first placeholder is.
    size_t pointIndex = 0;
    // Equal to pointIndex when the integer part has no placeholder; IntegerText relies on that.
    size_t firstPlaceholder = 0;

    // Exactly 1.0 when the section has no scaling characters, which RoundedFixed and SectionDigits
    // test to keep integers exact. One '%' and one scaling comma give 100 / 1000.
    double Scale() const {
        return std::pow(100.0, percent) * std::pow(1000.0, permille) / std::pow(1000.0, scaleCommas);
    }
};

// The number a custom format formats: its digits and sign, read once for every section.
struct CustomSource {
    // The body runs after the member initializers, so the defaults below do not overwrite what
    // NumericDigits read. The argument is held by reference and must outlive this object.
    explicit CustomSource(const FormatArg& a) : arg(a) { NumericDigits(a, probe, isInt, dv); }
    const FormatArg& arg;
    Digits probe;
    bool isInt = false;
    double dv = 0;
    // A negative zero does not count as negative, so it does not choose the second section.
    bool Negative() const { return isInt ? probe.negative : std::signbit(dv) && dv != 0; }
};

bool IsPlaceholder(const Token& t) {
    return t.kind == Token::Zero || t.kind == Token::Hash;
}

bool IsPlaceholderChar(char c) {
    return c == '0' || c == '#';
}

// A comma right before the point (or the end) scales; between placeholders it groups. Answers
// the index of the run's last comma.
size_t ReadCommas(const std::string& sec, size_t i, bool seenPoint, CustomSection& s) {
    size_t j = i;
    while (j < sec.size() && sec[j] == ',')
        ++j;
    bool digitAfter = j < sec.size() && IsPlaceholderChar(sec[j]);
    // "#,##0" groups, while "0,," has no placeholder after its commas and divides by a million, so
    // 1234567 shows as "1". Commas after the point have no effect, and no comma becomes a token.
    if (!seenPoint && digitAfter)
        s.grouping = true;
    else if (!seenPoint)
        s.scaleCommas += static_cast<int>(j - i);
    // One before the next unread character, because the loop in ParseSection adds one itself.
    return j - 1;
}

bool StartsExponent(const std::string& sec, size_t i) {
    char c = sec[i];
    if ((c != 'E' && c != 'e') || i + 1 >= sec.size()) return false;
    char next = sec[i + 1];
    // Without a zero after the letter or its sign the E is plain text, so "0 EUR" keeps its unit.
    return next == '0' || ((next == '+' || next == '-') && i + 2 < sec.size() && sec[i + 2] == '0');
}

// The exponent token: its letter, its sign if any and how many zeros follow ("E+3"). Answers the
// index of its last character.
size_t ReadExponent(const std::string& sec, size_t i, std::vector<Token>& tokens) {
    size_t j = i + 1;
    std::string t(1, sec[i]);
    if (sec[j] == '+' || sec[j] == '-') t.push_back(sec[j++]);
    int zeros = 0;
    while (j < sec.size() && sec[j] == '0') {
        ++zeros;
        ++j;
    }
    // The zeros are packed as a count: "E+000" becomes "E+3", which ExponentTokenText takes apart
    // again.
    t += std::to_string(zeros);
    tokens.push_back({Token::Exponent, t});
    return j - 1;
}

// Reads one character (or the run it starts) at `i` into the section; answers the index of the
// last character it took.
size_t ReadFormatChar(const std::string& sec, size_t i, bool& seenPoint, CustomSection& s) {
    char c = sec[i];
    std::vector<Token>& tokens = s.tokens;
    // The order of these tests matters: what no branch claims ends as a literal, such as a second
    // point or a backslash at the very end.
    if (IsPlaceholderChar(c)) {
        tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
    } else if (c == '.' && !seenPoint) {
        seenPoint = true;
        tokens.push_back({Token::Point, {}});
    } else if (c == ',') {
        return ReadCommas(sec, i, seenPoint, s);
    } else if (c == '%') {
        // The sign both scales the number by 100 and is printed where it stands.
        ++s.percent;
        tokens.push_back({Token::Literal, "%"});
    } else if (c == '\\' && i + 1 < sec.size()) {
        tokens.push_back({Token::Literal, std::string(1, sec[i + 1])});
        return i + 1;
    } else if (c == '"' || c == '\'') {
        size_t end = sec.find(c, i + 1);
        // An unclosed quote takes the rest of the section; the index returned is then its size,
        // and the loop in ParseSection ends.
        if (end == std::string::npos) end = sec.size();
        tokens.push_back({Token::Literal, sec.substr(i + 1, end - i - 1)});
        return end;
    } else if (StartsExponent(sec, i)) {
        return ReadExponent(sec, i, tokens);
    } else if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < sec.size() &&
               sec.compare(i, 3, "\u2030") == 0) {
        ++s.permille;
        tokens.push_back({Token::Literal, "\u2030"});
        // The per mille sign takes three bytes in UTF-8, so two more than usual are consumed.
        return i + 2;
    } else {
        tokens.push_back({Token::Literal, std::string(1, c)});
    }
    return i;
}

// The placeholders before and after the point, up to the exponent.
void CountPlaceholders(CustomSection& s) {
    bool inFrac = false, firstZeroSeen = false;
    for (const Token& t : s.tokens) {
        if (t.kind == Token::Point) {
            inFrac = true;
        } else if (t.kind == Token::Exponent) {
            s.scientific = true;
            // Placeholders behind the exponent are not counted as decimals.
            break;
        } else if (IsPlaceholder(t)) {
            if (inFrac) {
                ++s.fracMax;
                // Keeps the position of the last '0', so optional places before it become
                // required: "0.#0" has fracMin 2.
                if (t.kind == Token::Zero) s.fracMin = s.fracMax;
            } else {
                ++s.intPlaces;
                if (t.kind == Token::Zero) firstZeroSeen = true;
                // From the first '0' on, a '#' counts as required too: "#0#" gives minInt 2.
                if (firstZeroSeen) ++s.minInt;
            }
        }
    }
}

void FindIntegerPart(CustomSection& s) {
    // Without a point or an exponent the whole token list is the integer part.
    s.pointIndex = s.tokens.size();
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        if (s.tokens[i].kind == Token::Point || s.tokens[i].kind == Token::Exponent) {
            s.pointIndex = i;
            break;
        }
    }
    s.firstPlaceholder = s.pointIndex;
    for (size_t i = 0; i < s.pointIndex; ++i) {
        if (IsPlaceholder(s.tokens[i])) {
            s.firstPlaceholder = i;
            break;
        }
    }
}

CustomSection ParseSection(const std::string& sec) {
    CustomSection s;
    bool seenPoint = false;
    for (size_t i = 0; i < sec.size(); ++i)
        i = ReadFormatChar(sec, i, seenPoint, s);
    // Both steps below read the finished token list, so they must follow the loop.
    CountPlaceholders(s);
    FindIntegerPart(s);
    return s;
}

// The number as the section shows it: scaled, rounded to its places, and for a scientific
// section its mantissa with the exponent that goes with it.
Digits SectionDigits(const CustomSource& src, const CustomSection& s, int& exponentValue) {
    const double scale = s.Scale();
    exponentValue = 0;
    if (!s.scientific) return RoundedFixed(src.arg, s.fracMax, scale);
    Digits raw = src.isInt && scale == 1.0 ? src.probe : ExactDigits(src.dv * scale, 30);
    int mantissaInt = std::max(1, s.intPlaces);
    // 12345 in "0.00E+00" has exp 5 and one mantissa place, so the exponent is 4. Setting exp to 1
    // turns the digits into 1.2345, which rounds to 1.23 and shows as "1.23E+04".
    exponentValue = raw.zero() ? 0 : raw.exp - mantissaInt;
    raw.exp = raw.zero() ? 0 : mantissaInt;
    RoundAt(raw, raw.exp + s.fracMax);
    return raw;
}

// The integer digits, padded with zeros to the section's minimum.
std::string IntegerPlaces(const Digits& x, int minInt) {
    // Stays empty for a value below one unless the section requires a digit: 0.5 shows as ".5" in
    // "#.##" and as "0.5" in "0.##".
    std::string ip;
    for (int i = 0; i < x.exp; ++i)
        ip.push_back(i < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(i)] : '0');
    while (static_cast<int>(ip.size()) < minInt)
        ip.insert(ip.begin(), '0');
    return ip;
}

// The fraction digits, without the trailing zeros the section's optional places allow.
std::string FractionPlaces(const Digits& x, int fracMin, int fracMax) {
    std::string fp;
    for (int i = 0; i < fracMax; ++i) {
        int pos = x.exp + i;
        fp.push_back(pos >= 0 && pos < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(pos)] : '0');
    }
    // 1.5 in "0.00#" starts as "500" and loses one zero, down to the two required places, which
    // gives "1.50".
    while (static_cast<int>(fp.size()) > fracMin && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    return fp;
}

// Integer part: placeholders take digits from the right; the leftmost takes what is left.
std::string IntegerText(const CustomSection& s, const std::string& ip) {
    std::string intOut;  // built reversed
    int remaining = static_cast<int>(ip.size());
    int emitted = 0;
    auto emitDigit = [&](char d) {
        // Counts digits written and not characters, so literals between them do not shift the
        // groups.
        if (s.grouping && emitted > 0 && emitted % 3 == 0) intOut.push_back(',');
        intOut.push_back(d);
        ++emitted;
    };
    // The test lowers the unsigned index before the body uses it, so the walk covers index 0 and
    // stops without a negative value.
    for (size_t k = s.pointIndex; k-- > 0;) {
        const Token& t = s.tokens[k];
        if (t.kind == Token::Literal) {
            // Literals go in backwards because the whole text is turned round at the end. This
            // also restores characters of several bytes.
            intOut.append(t.text.rbegin(), t.text.rend());
        } else if (IsPlaceholder(t)) {
            // 12345 in "0-00" gives 5 and 4 to the two right places and the remaining 123 to the
            // first, hence "123-45". A place left without a digit writes nothing.
            if (k == s.firstPlaceholder) {
                while (remaining > 0)
                    emitDigit(ip[static_cast<size_t>(--remaining)]);
            } else if (remaining > 0) {
                emitDigit(ip[static_cast<size_t>(--remaining)]);
            }
        }
    }
    std::string out(intOut.rbegin(), intOut.rend());
    // With no placeholder before the point the integer digits would be lost, so they are added
    // here: 12.5 in ".00" gives "12.50".
    if (s.firstPlaceholder == s.pointIndex && remaining > 0 && s.intPlaces == 0 && !ip.empty() && ip != "0")
        out += ip;
    return out;
}

std::string ExponentTokenText(const Token& t, int exponentValue) {
    char letter = t.text[0];
    bool plus = t.text.size() > 1 && t.text[1] == '+';
    // The count of zeros starts after the sign if there is one: at index 2 in "E+3" and at index 1
    // in "E3".
    size_t digitsAt = (t.text[1] == '+' || t.text[1] == '-') ? 2 : 1;
    int minDigits = 0;
    std::from_chars(t.text.data() + digitsAt, t.text.data() + t.text.size(), minDigits);
    return ExponentText(exponentValue, letter, minDigits, plus);
}

// Fraction part and what follows it.
std::string FractionText(const CustomSection& s, const std::string& fp, int exponentValue) {
    std::string out;
    size_t fracDigit = 0;
    for (size_t k = s.pointIndex; k < s.tokens.size(); ++k) {
        const Token& t = s.tokens[k];
        if (t.kind == Token::Point) {
            // The point appears only when decimals are left to show: 5 in "0.##" gives "5".
            if (!fp.empty()) out.push_back('.');
        } else if (IsPlaceholder(t)) {
            if (fracDigit < fp.size()) out.push_back(fp[fracDigit]);
            ++fracDigit;
        } else if (t.kind == Token::Exponent) {
            out += ExponentTokenText(t, exponentValue);
        } else {
            out += t.text;
        }
    }
    return out;
}

// One section applied to the number; `useAbs` drops the sign (a negative section writes its own),
// `isZero` tells whether the number rounded to nothing in it.
std::string RenderSection(const CustomSource& src, const std::string& sec, bool useAbs, bool& isZero) {
    const CustomSection s = ParseSection(sec);
    int exponentValue = 0;
    Digits x = SectionDigits(src, s, exponentValue);
    if (useAbs) x.negative = false;
    // Taken after scaling and rounding, so 0.001 counts as zero in "0.00"; CustomNumber uses this
    // to choose the third section.
    isZero = x.zero();
    std::string out = IntegerText(s, IntegerPlaces(x, s.minInt)) +
                      FractionText(s, FractionPlaces(x, s.fracMin, s.fracMax), exponentValue);
    // The minus goes before leading literals too: -5 in "$0" gives "-$5".
    if (x.negative && !x.zero()) out.insert(out.begin(), '-');
    return out;
}

std::string CustomNumber(const FormatArg& a, std::string_view format) {
    std::vector<std::string> sections = SplitSections(format);
    const CustomSource src(a);
    bool isZero = false;
    if (sections.size() >= 2 && src.Negative()) {
        // A filled second section gets the absolute value and shows the sign in its own way: -2.5
        // in "0.0;(0.0)" gives "(2.5)". If it is empty, the first section is used and keeps the
        // minus.
        std::string r =
            RenderSection(src, sections[1].empty() ? sections[0] : sections[1], !sections[1].empty(), isZero);
        // A negative number that rounds to zero goes on to the zero section if there are three:
        // -0.001 in "0.00;(0.00);zero" gives "zero".
        if (!isZero || sections.size() < 3) return r;
    }
    std::string r = RenderSection(src, sections[0], false, isZero);
    if (isZero && sections.size() >= 3 && !sections[2].empty())
        return RenderSection(src, sections[2], true, isZero);
    return r;
}

// ------------------------------------------------------------------ numbers

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsStandardNumericFormat(std::string_view f) {
    if (f.empty() || !IsAsciiLetter(f[0])) return false;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return false;
    }
    // One letter and at most two digits: "N2" and "E10" are standard, while "N100" is read as a
    // custom format.
    return f.size() <= 3;
}

}  // namespace

// Picks the path for a number: special values first, then the empty format, then the standard
// letters; other formats go to CustomNumber. The standard cases round the digits before handing
// them to a layout function, since the layouts do not round.
std::string NumberToText(const FormatArg& a, std::string_view format) {
    Digits x;
    bool isInt = false;
    double d = 0;
    NumericDigits(a, x, isInt, d);
    bool isFloat = a.kind() == FormatArg::Kind::Float;
    // Must come before the conversions: to_chars writes these values as letters, which
    // ParseScientific would store as digits. The format has no influence on them.
    if (!isInt && (std::isnan(d) || std::isinf(d))) return SpecialText(d);
    if (format.empty()) return isInt ? FixedLayout(x, 0, false) : ShortestText(d, isFloat, 'E');
    if (!IsStandardNumericFormat(format)) return CustomNumber(a, format);
    char specifier = format[0];
    char upper = AsciiUpper(specifier);
    bool ok = true;
    switch (upper) {
        case 'D': {
            if (!isInt) break;
            int width = ParsePrecision(format, 0, ok);
            std::string digits = FixedLayout(x, 0, false);
            bool neg = !digits.empty() && digits[0] == '-';
            // The sign is set aside so that the width counts digits alone: -42 in "D5" gives
            // "-00042".
            if (neg) digits.erase(0, 1);
            while (static_cast<int>(digits.size()) < width)
                digits.insert(digits.begin(), '0');
            return (neg ? "-" : "") + digits;
        }
        case 'X': {
            if (!isInt) break;
            int width = ParsePrecision(format, 0, ok);
            uint64_t bits =
                a.kind() == FormatArg::Kind::Unsigned ? a.asUnsigned() : static_cast<uint64_t>(a.asSigned());
            // A negative value was widened to 64 bits, so the mask cuts it back to the argument's
            // own width: -1 in 8 bits gives "FF". A shift by 64 would be undefined, hence the
            // test.
            if (a.bits() < 64) bits &= (uint64_t{1} << a.bits()) - 1;
            char buf[32];
            std::string s(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, bits, 16).ptr - buf));
            // to_chars writes lower-case letters, which suits 'x'.
            if (specifier == 'X') {
                for (char& c : s)
                    c = AsciiUpper(c);
            }
            while (static_cast<int>(s.size()) < width)
                s.insert(s.begin(), '0');
            return s;
        }
        case 'F':
        case 'N': {
            int decimals = ParsePrecision(format, 2, ok);
            return FixedLayout(RoundedFixed(a, decimals), decimals, upper == 'N');
        }
        case 'P': {
            int decimals = ParsePrecision(format, 2, ok);
            // The factor of 100 sends integers through the double as well: 0.256 gives "25.60 %".
            return FixedLayout(RoundedFixed(a, decimals, 100.0), decimals, true) + " %";
        }
        case 'C': {
            int decimals = ParsePrecision(format, 2, ok);
            Digits r = RoundedFixed(a, decimals);
            // Read after rounding, so an amount that rounds to zero gets no parentheses. The flag
            // is then cleared to keep FixedLayout from adding a minus inside them.
            bool neg = r.negative && !r.zero();
            r.negative = false;
            // The invariant culture writes a negative amount in parentheses.
            std::string amount = "\u00A4" + FixedLayout(r, decimals, true);
            return neg ? "(" + amount + ")" : amount;
        }
        case 'E': {
            int decimals = ParsePrecision(format, 6, ok);
            Digits r = isInt ? x : ExactDigits(d, decimals + 1);
            // One digit stands before the point, so decimals + 1 are kept: 1234.5 in "E2" keeps
            // "123" and gives "1.23E+003".
            RoundAt(r, decimals + 1);
            return ScientificLayout(r, decimals, true, specifier, 3);
        }
        case 'G': {
            int precision = ParsePrecision(format, 0, ok);
            if (precision == 0) {
                if (isInt) return FixedLayout(x, 0, false);
                return ShortestText(d, isFloat, specifier == 'g' ? 'e' : 'E');
            }
            Digits r = isInt ? x : ExactDigits(d, precision);
            RoundAt(r, precision);
            // The precision is both the number of digits and the limit for fixed layout: 12345 in
            // "G3" keeps "123", and its exponent 4 reaches 3, so the text is "1.23E+04".
            return GeneralLayout(r, precision, specifier == 'g' ? 'e' : 'E');
        }
        case 'R':
            if (isInt) return FixedLayout(x, 0, false);
            return ShortestText(d, isFloat, 'E');
        default:
            break;
    }
    // Reached by letters without a case of their own, and by 'D' and 'X' when the argument is not
    // an integer.
    return CustomNumber(a, format);
}

}  // namespace Velorn::format_detail
