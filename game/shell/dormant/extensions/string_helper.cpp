/*
 * Text helpers for line breaks, list splitting, numerals, short numbers, weights and times. Minify
 * and _suffixes depend on each other: each step of three in the exponent is one entry in the
 * table.
 */
#include "game/shell/dormant/extensions/string_helper.h"

#include <cmath>

#include "framework/core/format/string_format.h"
#include "framework/tables/td_language_table.h"

namespace Halvane::Game {

const std::array<std::string, 82>& StringHelper::_suffixes() {
    static const std::array<std::string, 82> suffixes = [] {
        std::array<std::string, 82> s;
        s[0] = "K";
        s[1] = "M";
        s[2] = "B";
        s[3] = "T";
        // Four fixed entries and 3 * 26 letter pairs, "aa" to "cz", fill the 82 places exactly;
        // another first letter would write past the end.
        size_t at = 4;
        for (char first : {'a', 'b', 'c'}) {
            for (char second = 'a'; second <= 'z'; ++second)
                s[at++] = std::string{first, second};
        }
        return s;
    }();
    return suffixes;
}

std::string StringHelper::TurnLine(std::string_view origin) {
    std::string text(origin);
    for (char& c : text) {
        if (c == '~') c = '\n';
    }
    return text;
}

std::string StringHelper::TurnLineFromLanguageTable(const std::string& key) {
    if (key.empty()) return "";
    return TurnLine(Velorn::TDLanguageTable::Get(key));
}

std::vector<std::string> StringHelper::GetStringArror(std::string_view origin) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty pieces are dropped, so "a||b|" gives "a" and "b". The last piece sets start to size +
    // 1, which ends the loop.
    while (start <= origin.size()) {
        size_t end = origin.find('|', start);
        if (end == std::string_view::npos) end = origin.size();
        if (end > start) parts.emplace_back(origin.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string StringHelper::GetRomaNum(int i) {
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    if (i >= 1 && i <= 8) return numerals[i - 1];
    return std::to_string(i);
}

double StringHelper::Round(double d, int digits) {
    // The logarithm below needs a positive number, so zero and negatives return unchanged.
    if (d <= 0) return d;
    // Scales d to below 1, so digits counts significant digits: 1234 with 2 becomes 0.1234, then
    // 0.12, then 1200.
    double scale = std::pow(10.0, std::floor(std::log10(d)) + 1);
    double power = std::pow(10.0, digits);
    // nearbyint rounds halves to even in the default rounding mode.
    return scale * (std::nearbyint(d / scale * power) / power);
}

std::string StringHelper::Minify(double num) {
    // Runs from the largest power down, so the first match is the largest unit. 246 / 3 - 1 is 81,
    // the last suffix; 1500 stops at 3 and gives "1.5K". Smaller and negative numbers get no
    // suffix.
    for (int e = 246; e >= 3; e -= 3) {
        double power = std::pow(10.0, e);
        if (num >= power)
            return Velorn::ToText(num / power, "0.##") + _suffixes()[static_cast<size_t>(e / 3 - 1)];
    }
    return Velorn::ToText(num, "G15");
}

std::string StringHelper::FormatWeight(float weight) {
    if (weight > 999) return MinifyFormat(weight / 1000.0f) + "t";
    return Velorn::ToText(weight, "F1") + "kg";
}

std::string StringHelper::FormatTime(int sum) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return Velorn::Format("{0:00}{1}{2:00}", sum / 60, ":", sum % 60);
}

std::string StringHelper::GetString(const Velorn::BigInteger& num, const Velorn::BigInteger& index,
                                    const std::string& sympol) {
    // index must be at least 100 to keep the divisor above zero. The two-digit padding matters:
    // 1050 in thousands leaves 5 hundredths, printed as "1.05".
    Velorn::BigInteger hundredths = (num % index) / (index / Velorn::BigInteger(100));
    return Velorn::Format("{0}.{1:D2}{2}", (num / index).ToString(), Velorn::BigInteger::ToInt64(hundredths),
                          sympol);
}

}  // namespace Halvane::Game
