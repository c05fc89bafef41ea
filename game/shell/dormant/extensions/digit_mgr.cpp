/*
 * Shortens long numbers by working on their decimal text: one method cuts the leading digits,
 * another derives the letter from the length, and the two SumSign methods join the results. Both
 * parts must use the same length rule, or number and letter would no longer match.
 */
#include "game/shell/dormant/extensions/digit_mgr.h"

#include "engine/core/date_time.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "game/shell/dormant/extensions/string_helper.h"

namespace Halvane::Game {
namespace {

// Indexed by the value of DigitSign, so the order must follow the enum; the empty last entry
// belongs to None.
constexpr const char* kLetters[] = {"K", "M", "G", "T", "P", "E", "Z", "Y", "B", "N", "D", ""};

}  // namespace

int DigitMgr::GetShowDigitSum(int64_t digit) {
    std::string text = std::to_string(digit);
    size_t n = text.size();
    if (n <= 5) return static_cast<int>(digit);
    // Cuts without rounding and keeps three to five characters: 1234567 has seven, so 7 % 3 + 3
    // keeps "1234".
    return std::stoi(text.substr(0, n % 3 + 3));
}

std::string DigitMgr::GetShowDigitSignByLength(int digitLength) {
    if (digitLength < 6) return "";
    // Seven digits give 7 / 3 - 2 = 0, the "K" that goes with "1234".
    return GetStrDigitSign(static_cast<DigitSign>(digitLength / 3 - 2));
}

std::string DigitMgr::GetShowDigitSumSign(int64_t digit) {
    return std::to_string(GetShowDigitSum(digit)) +
           GetShowDigitSignByLength(static_cast<int>(std::to_string(digit).size()));
}

std::string DigitMgr::GetShowFormatDigitSumSign(int64_t digit) {
    if (digit < 0) Velorn::Log::e("digit  ={0}", digit);
    return Velorn::Format("{0:N0}{1}", GetShowDigitSum(digit),
                          GetShowDigitSignByLength(static_cast<int>(std::to_string(digit).size())));
}

std::string DigitMgr::GetStrDigitSign(DigitSign sign) {
    auto index = static_cast<size_t>(sign);
    return index < std::size(kLetters) ? kLetters[index] : "";
}

DigitSign DigitMgr::GetStrDigitSignType(std::string_view strSign) {
    if (strSign.empty()) return DigitSign::None;
    // Stops before the empty entry of None, which was handled above without a log line.
    for (size_t i = 0; i + 1 < std::size(kLetters); ++i) {
        if (strSign == kLetters[i]) return static_cast<DigitSign>(i);
    }
    Velorn::Log::e("strSign = {0}", strSign);
    return DigitSign::None;
}

std::string DigitMgr::GetCountDownBySum(int sum) {
    return StringHelper::FormatTime(sum);
}

std::string DigitMgr::GetInComeByFloatValue(float sum) {
    return Velorn::Format("{0}{1:f1}", "x ", sum);
}

std::string DigitMgr::GetGameTimeByS(int64_t s) {
    // The seconds are narrowed to 32 bits, then widened again so that the multiplication by ticks
    // is done in 64 bits.
    engine::TimeSpan d(static_cast<int64_t>(static_cast<int32_t>(s)) * engine::TimeSpan::TicksPerSecond);
    return Velorn::Format("{0:D2}{1}{2:D2}{3}{4:D2}", static_cast<int>(d.TotalHours()), ":", d.Minutes(), ":",
                          d.Seconds());
}

}  // namespace Halvane::Game
