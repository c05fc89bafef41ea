// BigIntToShortHelper: a big integer as a short text with "K", "M" or "B" and one decimal.
#pragma once
#include <string>

#include "framework/core/dormant/numbers/big_integer.h"

namespace Halvane::Game {

class BigIntToShortHelper {
  public:
    static const Velorn::BigInteger& m_Billion();
    static const Velorn::BigInteger& m_Million();
    static const Velorn::BigInteger& m_Thousand();

    // Strictly above each threshold: 1000 gives "1000", 1500 gives "1.5K".
    static std::string BigToShortString(const Velorn::BigInteger& num);
    // Quotient, ".", the tenths digit (truncated) and the symbol.
    static std::string GetString(const Velorn::BigInteger& num, const Velorn::BigInteger& index,
                                 const std::string& sympol);
    static std::string GetString1(const Velorn::BigInteger& num, const Velorn::BigInteger& index,
                                  const std::string& sympol) {
        return GetString(num, index, sympol);
    }
};

}  // namespace Halvane::Game
