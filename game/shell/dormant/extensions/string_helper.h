// StringHelper: the game's text shortcuts (line breaks, splitting, Roman numerals, enumeration
// names) and short texts for large numbers, weights and durations. Numbers are written in the
// invariant culture. Static functions only.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/dormant/numbers/big_integer.h"
#include "game/shell/extensions/scene_object_shortcuts.h"

namespace Halvane::Game {

class StringHelper {
  public:
    // "K", "M", "B", "T", then "aa" .. "az", "ba" .. "bz", "ca" .. "cz": index i stands for
    // 10^(3 (i + 1)).
    static const std::array<std::string, 82>& _suffixes();

    // "" for an empty text; every "~" becomes a line break.
    static std::string TurnLine(std::string_view origin);
    static std::string TurnLineFromLanguageTable(const std::string& key);
    // The parts between "|", empty ones dropped; an empty list for an empty text.
    static std::vector<std::string> GetStringArror(std::string_view origin);
    // "I" .. "VIII" for 1 .. 8, else the decimal text.
    static std::string GetRomaNum(int i);
    template <class E>
    requires std::is_enum_v<E>
    static E ParseStringToEnum(std::string_view name) { return SceneObjectShortcuts::GetStringEnum<E>(name); }

    // d with `digits` significant digits (halves to even); d <= 0 unchanged.
    static double Round(double d, int digits);
    // The number over the largest power 10^(3k) it reaches, with at most two decimals and its suffix;
    // below 1000 the plain number.
    static std::string Minify(double num);
    static std::string MinifyFormat(double num) { return Minify(Round(num, 3)); }
    // Above 999 in tonnes ("1.5t"), else in kilograms with one decimal ("12.3kg").
    static std::string FormatWeight(float weight);
    // Minutes and seconds with at least two digits each: 65 gives "01:05".
    static std::string FormatTime(int sum);
    // Quotient, hundredths and symbol: (123456, 1000, "K") gives "123.45K".
    static std::string GetString(const Velorn::BigInteger& num, const Velorn::BigInteger& index,
                                 const std::string& sympol);
};

}  // namespace Halvane::Game
