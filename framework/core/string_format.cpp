/*
 * Renders numbers, dates, time spans and other typed arguments as text under one-letter or custom
 * format strings, and fills the {index,alignment:format} placeholders of a pattern. FormatList
 * parses the pattern and hands the argument of each valid placeholder to ToText, which picks a
 * formatter by the argument's kind. Finite numbers pass through Digits, a decimal digit string
 * with an exponent: it is filled from the integer or double, cut by RoundAt where a precision
 * applies, and then laid out, so the rounding itself works on decimal text. A malformed
 * placeholder is logged and copied to the output unchanged.
 */
#include "framework/core/string_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/debug_log.h"
#include "engine/core/type_name.h"

namespace Velorn {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// ------------------------------------------------------------------ decimal digits

// value = 0.d1d2d3... x 10^exp; no digits means zero.
struct Digits {
    bool negative = false;
    // Significant digits without a point. After StripZeros there are no zeros at either end, so
    // 1200 is "12" with exp 4.
    std::string d;
    // Position of the decimal point counted from the start of d: 123.45 is "12345" with exp 3, and
    // 0.05 is "5" with exp -1.
    int exp = 0;
    bool zero() const { return d.empty(); }
};

// Brings the digits to their normal form, on which zero() and the layouts rely. Trailing zeros go
// without touching exp, because the value is read from the left; each leading zero removed lowers
// exp by one. Thus "00012" with exp 1 becomes "12" with exp -2, still 0.0012.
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
    // Zero has one form, so that no stale exponent yields extra integer digits in a layout.
    if (x.d.empty()) x.exp = 0;
}

// Keeps `keep` significant digits, rounding half away from zero on the digit text.
void RoundAt(Digits& x, int keep) {
    // A negative count means the first digit lies more than one place below the last kept one, so
    // the value cannot round up: 0.004 at one decimal has exp -2 and keep -1, and becomes zero.
    if (keep < 0) {
        x.d.clear();
        return;
    }
    if (keep >= static_cast<int>(x.d.size())) return;
    // With keep 0 this looks at the first digit itself, which lets 0.5 round up to 1 at no
    // decimals.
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
        // The carry ran off the left end. 0.996 kept to two digits goes from "99" to "00", gets a
        // '1' in front and exp 1, and StripZeros leaves "1", that is 1.00.
        if (i < 0) {
            x.d.insert(x.d.begin(), '1');
            ++x.exp;
        }
    }
    StripZeros(x);
}

// Parses "-1.2345e+02" style text (from printf or to_chars) into digits.
Digits ParseScientific(const char* text) {
    Digits x;
    const char* p = text;
    if (*p == '-') {
        x.negative = true;
        ++p;
    }
    // pointAt holds the number of digits before the point, or -1 when there is none. For
    // "-1.2345e+02" it is 1, and adding the exponent 2 gives exp 3, that is 0.12345 x 10^3.
    int pointAt = -1, count = 0;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.')
            pointAt = count;
        else {
            x.d.push_back(*p);
            ++count;
        }
    }
    int e = 0;
    // Text without an exponent part ends the loop at the terminator and keeps e at 0, which is how
    // the fixed text from ExactFixed is read by the same parser.
    if (*p) e = std::atoi(p + 1);
    x.exp = (pointAt < 0 ? count : pointAt) + e;
    StripZeros(x);
    return x;
}

// Fewest digits that read back to the same value. The cast back to float matters: 0.1f gives "1"
// as a float, but a long run of digits as a double.
Digits ShortestDigits(double v, bool isFloat) {
    char buf[64];
    // to_chars writes no terminator, so one byte of the buffer is held back for the zero stored
    // below.
    auto res = isFloat ? std::to_chars(buf, buf + sizeof buf - 1, static_cast<float>(v),
                                       std::chars_format::scientific)
                       : std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific);
    *res.ptr = 0;
    return ParseScientific(buf);
}

// Digits precise enough to round correctly at `significant` digits.
Digits ExactDigits(double v, int significant) {
    char buf[512];
    // The cap keeps the sign, point, digits and exponent within the 512-byte buffer.
    int precision = std::min(std::max(significant, 1) + 25, 400);
    std::snprintf(buf, sizeof buf, "%.*e", precision, v);
    return ParseScientific(buf);
}

// Digits to `decimals` places after the point and 25 more, enough to round there correctly.
Digits ExactFixed(double v, int decimals) {
    char buf[800];
    // The largest double has 309 digits before the point; with the sign, the point and at most 124
    // decimals it fits the 800 bytes.
    std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals + 25, 124), v);
    return ParseScientific(buf);
}

Digits IntegerDigits(bool negative, uint64_t magnitude) {
    Digits x;
    x.negative = negative;
    x.d = std::to_string(magnitude);
    // exp must be taken before StripZeros shortens the text, otherwise 1200 would turn into 12.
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
            // Negating the lowest int64 directly would overflow. Adding one first, negating and
            // adding the one back as unsigned gives 2^63 for it.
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
            // A floating value gets no digits here, since how many are needed depends on the
            // format. Callers must test isInteger and build the digits from asDouble themselves.
            out = Digits{};
            return true;
        default:
            return false;
    }
}

std::string SpecialText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// "1234567" -> "1,234,567".
std::string Group(const std::string& integerPart) {
    std::string out;
    int n = static_cast<int>(integerPart.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(integerPart[static_cast<size_t>(i)]);
        // Digits still to come after this one; a comma follows whenever they make up whole groups
        // of three. In "1234567" that is after the 1 (six left) and after the 4 (three left).
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Fixed layout of digits already rounded to `decimals` places.
std::string FixedLayout(const Digits& x, int decimals, bool grouped) {
    std::string ip, fp;
    if (x.exp > 0) {
        // Places beyond the stored digits are zeros that StripZeros took away: "12" with exp 4
        // prints 1200.
        for (int i = 0; i < x.exp; ++i)
            ip.push_back(i < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(i)] : '0');
    } else {
        ip = "0";
    }
    for (int i = 0; i < decimals; ++i) {
        // Index of this decimal in d. It is negative for zeros between the point and the first
        // digit: 0.05 has exp -1, so its decimals read positions -1 and 0 and give "05".
        int pos = x.exp + i;
        fp.push_back(pos >= 0 && pos < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(pos)] : '0');
    }
    // A value rounded to zero loses its minus sign, so -0.001 at two decimals prints 0.00.
    std::string out = (x.negative && !x.zero()) ? "-" : "";
    out += grouped ? Group(ip) : ip;
    if (decimals > 0) out += "." + fp;
    return out;
}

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

// Writes one digit before the point. With fixedDecimals the fraction is padded with zeros to
// `decimals`; without it the stored digits are written as they are and `decimals` is ignored. The
// digits must be rounded beforehand, because the resize below would cut off a longer fraction
// without rounding.
std::string ScientificLayout(const Digits& x, int decimals, bool fixedDecimals, char letter,
                             int minExpDigits) {
    std::string out = (x.negative && !x.zero()) ? "-" : "";
    if (x.zero()) {
        out += "0";
        if (fixedDecimals && decimals > 0) out += "." + std::string(static_cast<size_t>(decimals), '0');
        return out + ExponentText(0, letter, minExpDigits, true);
    }
    out.push_back(x.d[0]);
    std::string rest = x.d.substr(1);
    if (fixedDecimals) rest.resize(static_cast<size_t>(decimals), '0');
    if (!rest.empty()) out += "." + rest;
    // exp counts from a point in front of the first digit, while here the point stands behind it,
    // hence the minus one: 12345 has exp 5 and prints E+004 with three exponent digits.
    return out + ExponentText(x.exp - 1, letter, minExpDigits, true);
}

// General layout: fixed unless the exponent is below -4 or at least `threshold`.
std::string GeneralLayout(const Digits& x, int threshold, char letter) {
    // Unlike the fixed and scientific layouts, this one keeps the sign of a negative zero.
    if (x.zero()) return x.negative ? "-0" : "0";
    int e = x.exp - 1;
    if (e < -4 || e >= threshold) return ScientificLayout(x, 0, false, letter, 2);
    // Just enough decimals to show every stored digit: 0.0001 is "1" with exp -3, which gives 4.
    // An integer such as 1200 gives a negative number, raised to 0.
    int decimals = std::max(0, static_cast<int>(x.d.size()) - x.exp);
    return FixedLayout(x, decimals, false);
}

// The shortest round-trip text. It turns scientific from 15 integer digits (7 for a float), or
// more when the shortest digits are longer, so that 1E+15 but 12345678901234568 and 1E+07f.
std::string ShortestText(double d, bool isFloat, char letter) {
    Digits x = ShortestDigits(d, isFloat);
    int threshold = std::max(static_cast<int>(x.d.size()), isFloat ? 7 : 15);
    return GeneralLayout(x, threshold, letter);
}

// Digits rounded to `decimals` places after the point, after multiplying by scale. exp digits
// stand before the point, so exp + decimals is the number to keep: 123.456 at two decimals has exp
// 3 and keeps five digits, giving 123.46.
Digits RoundedFixed(const FormatArg& a, int decimals, double scale = 1.0) {
    Digits x;
    bool isInt = false;
    double d = 0;
    NumericDigits(a, x, isInt, d);
    // Unscaled integers are rounded from their own digits, because a double cannot hold every
    // integer above 2^53. A scaled integer does go through the double.
    if (isInt && scale == 1.0) {
        RoundAt(x, x.exp + decimals);
        return x;
    }
    x = ExactFixed(d * scale, decimals);
    RoundAt(x, x.exp + decimals);
    return x;
}

// Reads the number after the format letter, so "F3" gives 3 and "F" gives the fallback. Anything
// but a complete number up to 99 clears ok and also gives the fallback.
int ParsePrecision(std::string_view specifier, int fallback, bool& ok) {
    ok = true;
    if (specifier.size() <= 1) return fallback;
    int v = 0;
    auto r = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), v);
    if (r.ec != std::errc() || r.ptr != specifier.data() + specifier.size() || v > 99) {
        ok = false;
        return fallback;
    }
    return v;
}

// ------------------------------------------------------------------ custom numeric formats

std::vector<std::string> SplitSections(std::string_view f) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // Inside quotes a backslash is an ordinary character; the closing quote must be the same
        // character as the opening one.
        if (quote) {
            if (c == quote) quote = 0;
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
    // Used by Literal, where it is the text to print, and by Exponent, where it packs the letter,
    // an optional sign and the number of zeros: "E+00" is stored as "E+2".
    std::string text;
};

// Formats a number by a pattern of placeholders with up to three sections, for positive, negative
// and zero values. The section is chosen by the sign of the argument, but zero is judged after
// rounding under a section's own decimals, so render has to run before the choice is final.
std::string CustomNumber(const FormatArg& a, std::string_view format) {
    std::vector<std::string> sections = SplitSections(format);
    Digits probe;
    bool isInt = false;
    double dv = 0;
    NumericDigits(a, probe, isInt, dv);
    // Negative zero counts as zero here, not as a negative number.
    bool negative = isInt ? probe.negative : std::signbit(dv) && dv != 0;

    // Renders the value with one section in three passes: split into tokens, count the places to
    // learn the rounding, then put the digits into the tokens. It reports through isZero whether
    // the rounded value is zero. useAbs drops the minus sign, for a section that writes its own
    // mark for negatives.
    auto render = [&](const std::string& sec, bool useAbs, bool& isZero) -> std::string {
        // Tokenise.
        std::vector<Token> tokens;
        int scaleCommas = 0, percent = 0, permille = 0;
        bool grouping = false, seenPoint = false;
        for (size_t i = 0; i < sec.size(); ++i) {
            char c = sec[i];
            if (c == '0' || c == '#') {
                tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
            } else if (c == '.' && !seenPoint) {
                seenPoint = true;
                tokens.push_back({Token::Point, {}});
            } else if (c == ',') {
                // A comma right before the point (or the end) scales; between placeholders it groups.
                size_t j = i;
                // The whole run of commas is taken at once. In "#,##0" a digit follows, so it
                // switches grouping on; in "0,," none does, so it adds two to scaleCommas and the
                // value is divided by a million. Commas after the point are dropped.
                while (j < sec.size() && sec[j] == ',')
                    ++j;
                bool digitAfter = j < sec.size() && (sec[j] == '0' || sec[j] == '#');
                if (!seenPoint && digitAfter)
                    grouping = true;
                else if (!seenPoint)
                    scaleCommas += static_cast<int>(j - i);
                i = j - 1;
            } else if (c == '%') {
                // Each percent sign is printed and also multiplies the value by 100; the per mille
                // sign below does the same with 1000.
                ++percent;
                tokens.push_back({Token::Literal, "%"});
            } else if (c == '\\' && i + 1 < sec.size()) {
                tokens.push_back({Token::Literal, std::string(1, sec[++i])});
            } else if (c == '"' || c == '\'') {
                size_t end = sec.find(c, i + 1);
                // An unclosed quote takes the rest of the section as its text.
                if (end == std::string::npos) end = sec.size();
                tokens.push_back({Token::Literal, sec.substr(i + 1, end - i - 1)});
                i = end;
            } else if ((c == 'E' || c == 'e') && i + 1 < sec.size() &&
                       (sec[i + 1] == '0' || ((sec[i + 1] == '+' || sec[i + 1] == '-') &&
                                              i + 2 < sec.size() && sec[i + 2] == '0'))) {
                size_t j = i + 1;
                std::string t(1, c);
                if (sec[j] == '+' || sec[j] == '-') t.push_back(sec[j++]);
                int zeros = 0;
                while (j < sec.size() && sec[j] == '0') {
                    ++zeros;
                    ++j;
                }
                t += std::to_string(zeros);
                tokens.push_back({Token::Exponent, t});
                i = j - 1;
            } else {
                // The per mille sign takes three bytes in UTF-8, so it is recognised by its first
                // byte and then compared whole. Other multi-byte characters pass through as one
                // literal per byte and come out in the same order.
                if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < sec.size() &&
                    sec.compare(i, 3, "\u2030") == 0) {
                    ++permille;
                    tokens.push_back({Token::Literal, "\u2030"});
                    i += 2;
                    continue;
                }
                tokens.push_back({Token::Literal, std::string(1, c)});
            }
        }
        // For "#,##0.0##" the counts become intPlaces 4, minInt 1, fracMax 3 and fracMin 1: at
        // least one integer digit, and one to three decimals.
        int intPlaces = 0, fracMin = 0, fracMax = 0, minInt = 0;
        bool inFrac = false, firstZeroSeen = false;
        const Token* exponent = nullptr;
        for (auto& t : tokens) {
            if (t.kind == Token::Point)
                inFrac = true;
            else if (t.kind == Token::Exponent) {
                exponent = &t;
                break;
            } else if (t.kind == Token::Zero || t.kind == Token::Hash) {
                if (inFrac) {
                    ++fracMax;
                    // The last zero sets the minimum, so the places before it are kept too: "0.#0"
                    // prints two decimals.
                    if (t.kind == Token::Zero) fracMin = fracMax;
                } else {
                    ++intPlaces;
                    if (t.kind == Token::Zero) firstZeroSeen = true;
                    // Every integer place from the first zero on must be filled, even one written
                    // as '#': "#0#" needs two digits.
                    if (firstZeroSeen) ++minInt;
                }
            }
        }
        double scale = std::pow(100.0, percent) * std::pow(1000.0, permille) / std::pow(1000.0, scaleCommas);
        Digits x;
        int exponentValue = 0;
        if (exponent) {
            Digits raw = isInt && scale == 1.0 ? probe : ExactDigits(dv * scale, 30);
            // The mantissa gets as many integer digits as the section has integer places, but at
            // least one. With "0.00E+0", 12345 has exp 5, so the exponent is 5 - 1 = 4; the point
            // moves behind the first digit and rounding to 1 + 2 digits prints 1.23E+4.
            int mantissaInt = std::max(1, intPlaces);
            exponentValue = raw.zero() ? 0 : raw.exp - mantissaInt;
            raw.exp = raw.zero() ? 0 : mantissaInt;
            RoundAt(raw, raw.exp + fracMax);
            x = raw;
        } else {
            x = RoundedFixed(a, fracMax, scale);
        }
        if (useAbs) x.negative = false;
        isZero = x.zero();
        // Stays empty for a value below one unless a zero placeholder demands digits, which is why
        // 0.5 prints .5 with "#.##" and 0.5 with "0.##".
        std::string ip;
        for (int i = 0; i < x.exp; ++i)
            ip.push_back(i < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(i)] : '0');
        while (static_cast<int>(ip.size()) < minInt)
            ip.insert(ip.begin(), '0');
        std::string fp;
        for (int i = 0; i < fracMax; ++i) {
            int pos = x.exp + i;
            fp.push_back(pos >= 0 && pos < static_cast<int>(x.d.size()) ? x.d[static_cast<size_t>(pos)]
                                                                        : '0');
        }
        // Trailing zeros go until the required decimals are left: 1.5 with "0.0##" has "500" here
        // and ends as "5".
        while (static_cast<int>(fp.size()) > fracMin && !fp.empty() && fp.back() == '0')
            fp.pop_back();

        // Integer part: placeholders take digits from the right; the leftmost takes what is left.
        size_t pointIndex = tokens.size();
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind == Token::Point || tokens[i].kind == Token::Exponent) {
                pointIndex = i;
                break;
            }
        }
        size_t firstPlaceholder = pointIndex;
        for (size_t i = 0; i < pointIndex; ++i) {
            if (tokens[i].kind == Token::Zero || tokens[i].kind == Token::Hash) {
                firstPlaceholder = i;
                break;
            }
        }
        // Digits line up from the point leftwards, so this part is assembled backwards and turned
        // round at the end. 1234 with "0-00" gives 4 and 3 to the two right places, then the dash,
        // and the leftmost place takes 2 and 1: 12-34.
        std::string intOut;  // built reversed
        int remaining = static_cast<int>(ip.size());
        int emitted = 0;
        auto emitDigit = [&](char d) {
            // Counts digits and not tokens, so literals between placeholders do not shift the
            // groups of three.
            if (grouping && emitted > 0 && emitted % 3 == 0) intOut.push_back(',');
            intOut.push_back(d);
            ++emitted;
        };
        for (size_t k = pointIndex; k-- > 0;) {
            const Token& t = tokens[k];
            if (t.kind == Token::Literal) {
                // Appended in reverse so that the final reversal restores the literal's own order,
                // including the bytes of a multi-byte character.
                intOut.append(t.text.rbegin(), t.text.rend());
            } else if (t.kind == Token::Zero || t.kind == Token::Hash) {
                if (k == firstPlaceholder) {
                    while (remaining > 0)
                        emitDigit(ip[static_cast<size_t>(--remaining)]);
                } else if (remaining > 0) {
                    emitDigit(ip[static_cast<size_t>(--remaining)]);
                }
            }
        }
        std::string out(intOut.rbegin(), intOut.rend());
        // Without an integer placeholder the walk above has written no digits; adding them here
        // makes 12.5 with ".00" print 12.50.
        if (firstPlaceholder == pointIndex && remaining > 0 && intPlaces == 0 && !ip.empty() && ip != "0")
            out += ip;
        // Fraction part and what follows it.
        size_t fracDigit = 0;
        for (size_t k = pointIndex; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            if (t.kind == Token::Point) {
                // The point disappears together with the decimals: 3 with "0.##" prints 3.
                if (!fp.empty()) out.push_back('.');
            } else if (t.kind == Token::Zero || t.kind == Token::Hash) {
                // Placeholders whose digit was trimmed away print nothing, but are still counted.
                if (fracDigit < fp.size()) out.push_back(fp[fracDigit]);
                ++fracDigit;
            } else if (t.kind == Token::Exponent) {
                char letter = t.text[0];
                bool plus = t.text.size() > 1 && t.text[1] == '+';
                // The zero count starts after the letter and, if present, the sign. A negative
                // exponent shows its minus in any case; '+' in the format asks for the plus as
                // well.
                int minDigits = std::atoi(t.text.c_str() + ((t.text[1] == '+' || t.text[1] == '-') ? 2 : 1));
                out += ExponentText(exponentValue, letter, minDigits, plus);
            } else {
                out += t.text;
            }
        }
        // The sign goes before everything, literals included: -5 with "$0" prints -$5.
        if (x.negative && !x.zero()) out.insert(out.begin(), '-');
        return out;
    };

    bool isZero = false;
    // An empty second section falls back to the first and keeps the minus sign, because nothing
    // else would mark the value as negative. When the result rounds to zero and a third section
    // exists, control goes on to the zero handling below.
    if (sections.size() >= 2 && negative) {
        std::string r = render(sections[1].empty() ? sections[0] : sections[1], !sections[1].empty(), isZero);
        if (!isZero || sections.size() < 3) return r;
    }
    std::string r = render(sections[0], false, isZero);
    // Zero means zero after rounding by the first section: 0.04 with "0.0;-0.0;none" rounds to 0.0
    // and prints none. An empty third section leaves the first section's text.
    if (isZero && sections.size() >= 3 && !sections[2].empty()) return render(sections[2], true, isZero);
    return r;
}

// ------------------------------------------------------------------ numbers

bool IsStandardNumericFormat(std::string_view f) {
    if (f.empty() || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    for (size_t i = 1; i < f.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
    }
    return f.size() <= 3;
}

// Formats a numeric argument by a standard letter, a custom pattern or, with an empty format, the
// plain text. Integers keep their exact digits in x; for a floating value x is empty and each case
// derives its digits from d.
std::string NumberToText(const FormatArg& a, std::string_view format) {
    Digits x;
    bool isInt = false;
    double d = 0;
    NumericDigits(a, x, isInt, d);
    bool isFloat = a.kind() == FormatArg::Kind::Float;
    // Must come before any digit work, since the parser behind Digits would take the letters of
    // "nan" or "inf" for digits.
    if (!isInt && (std::isnan(d) || std::isinf(d))) return SpecialText(d);
    if (format.empty()) return isInt ? FixedLayout(x, 0, false) : ShortestText(d, isFloat, 'E');
    if (!IsStandardNumericFormat(format)) return CustomNumber(a, format);
    char specifier = format[0];
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier)));
    bool ok = true;
    switch (upper) {
        case 'D': {
            // D and X apply to integers; with a floating value the break leads to CustomNumber at
            // the end.
            if (!isInt) break;
            int width = ParsePrecision(format, 0, ok);
            std::string digits = FixedLayout(x, 0, false);
            bool neg = !digits.empty() && digits[0] == '-';
            // The sign is taken off before padding so that the zeros go behind it: -5 with "D3"
            // prints -005.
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
            // A narrow negative value is sign-extended to 64 bits; the mask cuts it to its own
            // width, so an 8-bit -1 prints FF. The 64-bit case is left out because a shift by 64
            // is undefined.
            if (a.bits() < 64) bits &= (uint64_t{1} << a.bits()) - 1;
            char buf[32];
            std::snprintf(buf, sizeof buf, specifier == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(bits));
            std::string s = buf;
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
            return FixedLayout(RoundedFixed(a, decimals, 100.0), decimals, true) + " %";
        }
        case 'C': {
            int decimals = ParsePrecision(format, 2, ok);
            Digits r = RoundedFixed(a, decimals);
            // Judged after rounding, so an amount that rounds to zero gets no parentheses. The
            // sign is then cleared, or a minus would appear inside them.
            bool neg = r.negative && !r.zero();
            r.negative = false;
            // The invariant culture writes a negative amount in parentheses.
            std::string amount = "\u00A4" + FixedLayout(r, decimals, true);
            return neg ? "(" + amount + ")" : amount;
        }
        case 'E': {
            int decimals = ParsePrecision(format, 6, ok);
            Digits r = isInt ? x : ExactDigits(d, decimals + 1);
            // One digit stands before the point, so the number of significant digits is the
            // decimals plus one.
            RoundAt(r, decimals + 1);
            return ScientificLayout(r, decimals, true, specifier, 3);
        }
        case 'G': {
            int precision = ParsePrecision(format, 0, ok);
            // "G" and "G0" both mean the plain or shortest text.
            if (precision == 0) {
                if (isInt) return FixedLayout(x, 0, false);
                return ShortestText(d, isFloat, specifier == 'g' ? 'e' : 'E');
            }
            Digits r = isInt ? x : ExactDigits(d, precision);
            RoundAt(r, precision);
            // The precision also sets where scientific notation starts: 1234.5 with "G3" keeps
            // 123, its exponent 3 reaches the threshold, and it prints 1.23E+03.
            return GeneralLayout(r, precision, specifier == 'g' ? 'e' : 'E');
        }
        case 'R':
            if (isInt) return FixedLayout(x, 0, false);
            return ShortestText(d, isFloat, 'E');
        default:
            break;
    }
    return CustomNumber(a, format);
}

// ------------------------------------------------------------------ dates and time spans

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Indexed directly by the DayOfWeek value, so the order must match it, starting with Sunday at 0.
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Pads with zeros to a minimum width and never cuts: Pad(123, 2) is 123. The minus sign is not
// counted in the width.
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    while (static_cast<int>(s.size()) < width)
        s.insert(s.begin(), '0');
    return (v < 0 ? "-" : "") + s;
}

// Offset from UTC in one of three forms chosen by `digits`: 1 gives +2, 2 gives +02 and anything
// else +02:00. The two short forms leave the minutes out.
std::string OffsetText(const DateTime& t, int digits) {
    engine::TimeSpan off = t.Kind() == engine::DateTimeKind::Utc
                               ? TimeSpan()
                               : engine::WallClock::UtcOffset(t.ToUniversalTime());
    int64_t minutes = off.ticks / TimeSpan::TicksPerMinute;
    // The sign is split off before dividing, otherwise an offset of -03:30 would show a minus on
    // the hours and on the minutes.
    char sign = minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    if (digits == 1) return sign + std::to_string(minutes / 60);
    if (digits == 2) return sign + Pad(minutes / 60, 2);
    return sign + Pad(minutes / 60, 2) + ":" + Pad(minutes % 60, 2);
}

// A literal of a custom date or time-span format at f[i]: "\\x", a quoted run, or the "%" that
// marks a one-letter custom format. Appends its text and answers the index after it.
size_t CopyLiteral(std::string_view f, size_t i, std::string& out) {
    char c = f[i];
    if (c == '%') return i + 1;
    if (c == '\\') {
        // A backslash at the very end adds nothing. The index returned may then lie past the end,
        // as with an unclosed quote, so callers must loop on i < f.size().
        if (i + 1 < f.size()) out.push_back(f[i + 1]);
        return i + 2;
    }
    size_t end = f.find(c, i + 1);
    if (end == std::string_view::npos) end = f.size();
    out += f.substr(i + 1, end - i - 1);
    return end + 1;
}

// Walks the pattern run by run: n is how often the same letter repeats, and it selects the form,
// as in 3, 03, Mar and March for one to four M. Names are English regardless of the system's
// language. Characters without a meaning are copied n times.
std::string CustomDate(const DateTime& t, std::string_view f) {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        switch (c) {
            case 'y': {
                int y = t.Year();
                // One or two letters give the year within its century, so 2024 prints 24; longer
                // runs give the full year padded to the run's length.
                out += n <= 2 ? Pad(y % 100, static_cast<int>(n)) : Pad(y, static_cast<int>(n));
                break;
            }
            case 'M':
                if (n >= 4)
                    out += kMonths[t.Month() - 1];
                else if (n == 3)
                    out += std::string(kMonths[t.Month() - 1]).substr(0, 3);
                else
                    out += Pad(t.Month(), static_cast<int>(n));
                break;
            case 'd':
                if (n >= 4)
                    out += kDays[static_cast<int>(t.DayOfWeek())];
                else if (n == 3)
                    out += std::string(kDays[static_cast<int>(t.DayOfWeek())]).substr(0, 3);
                else
                    out += Pad(t.Day(), static_cast<int>(n));
                break;
            case 'H':
                out += Pad(t.Hour(), std::min<int>(static_cast<int>(n), 2));
                break;
            case 'h': {
                int h = t.Hour() % 12;
                // Hours 0 and 12 both show as 12 on the twelve-hour clock.
                out += Pad(h == 0 ? 12 : h, std::min<int>(static_cast<int>(n), 2));
                break;
            }
            case 'm':
                out += Pad(t.Minute(), std::min<int>(static_cast<int>(n), 2));
                break;
            case 's':
                out += Pad(t.Second(), std::min<int>(static_cast<int>(n), 2));
                break;
            case 'f':
            case 'F': {
                int64_t frac = t.Ticks() % TimeSpan::TicksPerSecond;
                // The tick remainder is padded to seven decimals and then cut to the run's length,
                // so fractions are truncated and not rounded.
                std::string s = Pad(frac, 7).substr(0, std::min<size_t>(n, 7));
                if (c == 'F') {
                    while (!s.empty() && s.back() == '0')
                        s.pop_back();
                    // With F an empty fraction also takes back the point just written, so "ss.FFF"
                    // on a whole second ends after the seconds.
                    if (s.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += s;
                break;
            }
            case 't':
                out += n == 1 ? (t.Hour() < 12 ? "A" : "P") : (t.Hour() < 12 ? "AM" : "PM");
                break;
            case 'z':
                out += OffsetText(t, static_cast<int>(std::min<size_t>(n, 3)));
                break;
            case 'K':
                // A time that is neither Utc nor Local adds nothing.
                if (t.Kind() == engine::DateTimeKind::Utc)
                    out += "Z";
                else if (t.Kind() == engine::DateTimeKind::Local)
                    out += OffsetText(t, 3);
                break;
            case 'g':
                out += "A.D.";
                break;
            case '\\':
            case '"':
            case '\'':
            case '%':
                // CopyLiteral sets the next index itself, and `continue` skips the step by n,
                // which would be wrong here: n counts equal quote characters, not the quoted text.
                i = CopyLiteral(f, i, out);
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

// Expands a one-letter format into its custom pattern; an unknown letter and any longer text go to
// CustomDate as they are. To use one custom letter alone, write "%d", which has two characters and
// so passes the switch by.
std::string DateToText(const DateTime& t, std::string_view f) {
    if (f.size() == 1) {
        switch (f[0]) {
            case 'd':
                return CustomDate(t, "MM/dd/yyyy");
            case 'D':
                return CustomDate(t, "dddd, dd MMMM yyyy");
            case 'f':
                return CustomDate(t, "dddd, dd MMMM yyyy HH:mm");
            case 'F':
                return CustomDate(t, "dddd, dd MMMM yyyy HH:mm:ss");
            case 'g':
                return CustomDate(t, "MM/dd/yyyy HH:mm");
            case 'G':
                return CustomDate(t, "MM/dd/yyyy HH:mm:ss");
            case 'M':
            case 'm':
                return CustomDate(t, "MMMM dd");
            case 'O':
            case 'o':
                return CustomDate(t, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
            case 'R':
            case 'r':
                // Converted first because the text states GMT. That word must stay quoted, or its
                // M would print the month; the same conversion precedes the Z of 'u'.
                return CustomDate(t.ToUniversalTime(), "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
            case 's':
                return CustomDate(t, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
            case 't':
                return CustomDate(t, "HH:mm");
            case 'T':
                return CustomDate(t, "HH:mm:ss");
            case 'u':
                return CustomDate(t.ToUniversalTime(), "yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
            case 'U':
                return CustomDate(t.ToUniversalTime(), "dddd, dd MMMM yyyy HH:mm:ss");
            case 'Y':
            case 'y':
                return CustomDate(t, "yyyy MMMM");
            default:
                break;
        }
    }
    // An empty format gives the same text as "G".
    return CustomDate(t, f.empty() ? "MM/dd/yyyy HH:mm:ss" : f);
}

// Splits the span into days, hours, minutes, seconds and a tick remainder, and then lays them out
// by a standard letter or a custom pattern. The parts come from the magnitude; the standard forms
// put the minus in front, while a custom pattern prints the parts without a sign.
std::string SpanToText(const TimeSpan& s, std::string_view f) {
    int64_t ticks = s.ticks;
    bool neg = ticks < 0;
    // Negated by way of ticks + 1, so that the lowest int64 does not overflow.
    uint64_t mag = neg ? static_cast<uint64_t>(-(ticks + 1)) + 1 : static_cast<uint64_t>(ticks);
    int64_t days = static_cast<int64_t>(mag / TimeSpan::TicksPerDay);
    int hours = static_cast<int>((mag / TimeSpan::TicksPerHour) % 24);
    int minutes = static_cast<int>((mag / TimeSpan::TicksPerMinute) % 60);
    int seconds = static_cast<int>((mag / TimeSpan::TicksPerSecond) % 60);
    int64_t frac = static_cast<int64_t>(mag % TimeSpan::TicksPerSecond);
    if (f.empty() || f == "c" || f == "t" || f == "T") {
        std::string out = neg ? "-" : "";
        // This form shows days and fraction only when they are not zero: 26 hours print
        // 1.02:00:00.
        if (days) out += std::to_string(days) + ".";
        out += Pad(hours, 2) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
        if (frac) out += "." + Pad(frac, 7);
        return out;
    }
    if (f == "g" || f == "G") {
        std::string out = neg ? "-" : "";
        // "G" always writes the days, two-digit hours and seven decimals, while "g" drops what is
        // zero: 90 minutes print 0:01:30:00.0000000 and 1:30:00.
        if (days || f == "G") out += std::to_string(days) + ":";
        out += (f == "G" ? Pad(hours, 2) : std::to_string(hours)) + ":" + Pad(minutes, 2) + ":" +
               Pad(seconds, 2);
        std::string fs = Pad(frac, 7);
        if (f == "g") {
            while (!fs.empty() && fs.back() == '0')
                fs.pop_back();
        }
        if (!fs.empty()) out += "." + fs;
        return out;
    }
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        switch (c) {
            case 'd':
                out += Pad(days, static_cast<int>(n));
                break;
            case 'h':
                // The run length sets the padding, up to two digits; days above are padded to any
                // length.
                out += Pad(hours, std::min<int>(static_cast<int>(n), 2));
                break;
            case 'm':
                out += Pad(minutes, std::min<int>(static_cast<int>(n), 2));
                break;
            case 's':
                out += Pad(seconds, std::min<int>(static_cast<int>(n), 2));
                break;
            case 'f':
            case 'F': {
                std::string s7 = Pad(frac, 7).substr(0, std::min<size_t>(n, 7));
                if (c == 'F') {
                    while (!s7.empty() && s7.back() == '0')
                        s7.pop_back();
                }
                out += s7;
                break;
            }
            case '\\':
            case '"':
            case '\'':
            case '%':
                i = CopyLiteral(f, i, out);
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

// Reports a pattern problem to the log and returns, so that formatting can go on with the rest of
// the pattern.
void Warn(std::string_view what, std::string_view pattern) {
    engine::Debug::LogWarning(std::string("Format: ") + std::string(what) + " in \"" + std::string(pattern) +
                              "\"");
}

}  // namespace

// Unwraps a std::any into the matching FormatArg. std::any_cast needs the exact stored type, so
// each integer type has its own branch even where two have the same size; int, for instance, is
// not found as long. An empty any leaves this argument as it was.
void FormatArg::AssignAny(const std::any& v) {
    if (!v.has_value()) return;
    const std::type_info& t = v.type();
    if (t == typeid(bool))
        *this = FormatArg(std::any_cast<bool>(v));
    else if (t == typeid(int))
        *this = FormatArg(std::any_cast<int>(v));
    else if (t == typeid(long))
        *this = FormatArg(std::any_cast<long>(v));
    else if (t == typeid(long long))
        *this = FormatArg(std::any_cast<long long>(v));
    else if (t == typeid(short))
        *this = FormatArg(std::any_cast<short>(v));
    else if (t == typeid(signed char))
        *this = FormatArg(std::any_cast<signed char>(v));
    else if (t == typeid(unsigned))
        *this = FormatArg(std::any_cast<unsigned>(v));
    else if (t == typeid(unsigned long))
        *this = FormatArg(std::any_cast<unsigned long>(v));
    else if (t == typeid(unsigned long long))
        *this = FormatArg(std::any_cast<unsigned long long>(v));
    else if (t == typeid(unsigned short))
        *this = FormatArg(std::any_cast<unsigned short>(v));
    else if (t == typeid(unsigned char))
        *this = FormatArg(std::any_cast<unsigned char>(v));
    else if (t == typeid(char))
        *this = FormatArg(std::any_cast<char>(v));
    else if (t == typeid(float))
        *this = FormatArg(std::any_cast<float>(v));
    else if (t == typeid(double))
        *this = FormatArg(std::any_cast<double>(v));
    else if (t == typeid(std::string))
        *this = FormatArg(std::any_cast<const std::string&>(v));
    else if (t == typeid(const char*))
        *this = FormatArg(std::any_cast<const char*>(v));
    else if (t == typeid(std::string_view))
        *this = FormatArg(std::any_cast<std::string_view>(v));
    else if (t == typeid(engine::DateTime))
        *this = FormatArg(std::any_cast<engine::DateTime>(v));
    else if (t == typeid(engine::TimeSpan))
        *this = FormatArg(std::any_cast<engine::TimeSpan>(v));
    else if (t == typeid(std::nullptr_t))
        *this = FormatArg();
    else
        *this = FormatArg(engine::FullTypeName(t));
}

std::string NumberText(double value) {
    return ToText(FormatArg(value));
}
// A separate overload, so that a float reaches FormatArg without first being widened to double;
// widening would bring out digits the float never meant, as in 0.10000000149011612 for 0.1f.
std::string NumberText(float value) {
    return ToText(FormatArg(value));
}

// Dispatches on the argument's kind. Null gives an empty text, and Bool, Char and Text ignore the
// format.
std::string ToText(const FormatArg& a, std::string_view format) {
    switch (a.kind()) {
        case FormatArg::Kind::Null:
            return {};
        case FormatArg::Kind::Bool:
            return BoolText(a.asSigned() != 0);
        case FormatArg::Kind::Char:
        case FormatArg::Kind::Text:
            return a.asText();
        case FormatArg::Kind::Date:
            return DateToText(a.asDate(), format);
        case FormatArg::Kind::Span:
            return SpanToText(a.asSpan(), format);
        case FormatArg::Kind::Enum:
            // These letters ask for the enum's name and must be caught here, since NumberToText
            // would read "F" as fixed-point and print two decimals. Other formats, such as "D" or
            // "X", print the value.
            if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f")
                return a.enumName();
            return NumberToText(a, format);
        default:
            return NumberToText(a, format);
    }
}

// Wraps each object in a FormatArg and passes the list on; the span that FormatList receives
// points into this local vector, which outlives the call.
std::string FormatObjects(std::string_view pattern, const engine::ObjectArray& args) {
    std::vector<FormatArg> list;
    list.reserve(args.size());
    for (auto& a : args)
        list.emplace_back(a);
    return FormatList(pattern, list);
}

// Copies the pattern and replaces its placeholders, with "{{" and "}}" standing for single braces.
// A bad pattern still gives text: the part that cannot be used is copied as written and a warning
// is logged.
std::string FormatList(std::string_view p, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(p.size() + 16 * args.size());
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        if (c == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                Warn("a '}' without its '{'", p);
                out.push_back('}');
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t close = p.find('}', i + 1);
        if (close == std::string_view::npos) {
            Warn("a '{' without its '}'", p);
            // Without a closing brace nothing after this point can be parsed, so the rest is
            // copied and the loop ends.
            out.append(p.substr(i));
            break;
        }
        std::string_view item = p.substr(i + 1, close - i - 1);
        std::string_view format;
        // The format is split off before the comma is looked for. Otherwise the comma in
        // "{0:#,##0}" would be taken for the start of an alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        bool valid = true;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ')
                a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ')
                a.remove_suffix(1);
            auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // The number must fill the whole field, and the limit keeps a mistyped width from
            // producing a huge run of spaces.
            valid = r.ec == std::errc() && r.ptr == a.data() + a.size() && std::abs(alignment) < 1000000;
            item = item.substr(0, comma);
        }
        // Spaces after the index are accepted; one before it makes from_chars fail and the
        // placeholder malformed.
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        valid = valid && !item.empty() && r.ec == std::errc() && r.ptr == item.data() + item.size();
        if (!valid || index >= args.size()) {
            Warn(valid ? "a placeholder without an argument" : "a malformed placeholder", p);
            out.append(p.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = ToText(args[index], format);
        // A positive alignment puts the spaces in front and a negative one behind: 3.14159 with
        // "{0,8:F2}" gives four spaces and 3.14. The width is a minimum, so longer text is not
        // cut, and it counts bytes, so a multi-byte character counts more than once.
        size_t width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(text.begin(), width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace Velorn
