/*
 * Picks the largest unit the number exceeds and prints the quotient with one truncated decimal.
 */
#include "game/shell/dormant/extensions/big_int_to_short_helper.h"

namespace Halvane::Game {

using Velorn::BigInteger;

const BigInteger& BigIntToShortHelper::m_Billion() {
    static const BigInteger value("1000000000");
    return value;
}

const BigInteger& BigIntToShortHelper::m_Million() {
    static const BigInteger value("1000000");
    return value;
}

const BigInteger& BigIntToShortHelper::m_Thousand() {
    static const BigInteger value("1000");
    return value;
}

// Larger units must be tested first. Exactly 1000000 is not above a million, so it gives
// "1000.0K"; negative numbers are printed in full.
std::string BigIntToShortHelper::BigToShortString(const BigInteger& num) {
    if (num > m_Billion()) return GetString(num, m_Billion(), "B");
    if (num > m_Million()) return GetString(num, m_Million(), "M");
    if (num > m_Thousand()) return GetString(num, m_Thousand(), "K");
    return num.ToString();
}

std::string BigIntToShortHelper::GetString(const BigInteger& num, const BigInteger& index,
                                           const std::string& sympol) {
    // A tenth of the unit must not be zero, so index has to be at least 10. For 2345678 in
    // millions, 345678 / 100000 is 3, giving "2.3M".
    BigInteger tenths = (num % index) / (index / BigInteger(10));
    return (num / index).ToString() + "." + tenths.ToString() + sympol;
}

}  // namespace Halvane::Game
