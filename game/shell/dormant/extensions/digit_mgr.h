// DigitMgr: a long integer cut to its leading digits with an SI-style letter ("123K", "1234K",
// "123M"), and duration and income texts. A plain singleton without state.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

enum class DigitSign : uint8_t {
    K = 0,
    M = 1,
    G = 2,
    T = 3,
    P = 4,
    E = 5,
    Z = 6,
    Y = 7,
    B = 8,
    N = 9,
    D = 10,
    None = 11
};

class DigitMgr : public Velorn::TSingleton<DigitMgr> {
  public:
    // Up to five digits the number itself; longer: its first (length mod 3) + 3 characters.
    int GetShowDigitSum(int64_t digit);
    // "" below six digits; lengths 6 to 8 "K", 9 to 11 "M", 12 to 14 "G" ...
    std::string GetShowDigitSignByLength(int digitLength);
    std::string GetShowDigitSumSign(int64_t digit);
    // As GetShowDigitSumSign, with group separators in the leading number.
    std::string GetShowFormatDigitSumSign(int64_t digit);
    std::string GetStrDigitSign(DigitSign sign);
    // The member of exactly that letter; None (logged unless empty) for any other text.
    DigitSign GetStrDigitSignType(std::string_view strSign);
    std::string GetCountDownBySum(int sum);
    // "x " and the value with one decimal.
    std::string GetInComeByFloatValue(float sum);
    // Hours (not limited to two digits), minutes and seconds: 3725 gives "01:02:05".
    std::string GetGameTimeByS(int64_t s);
};

}  // namespace Halvane::Game
