// BigInteger: an immutable arbitrary-precision signed integer in two's complement (coin counts that
// outgrow 64 bits). Division truncates toward zero and the remainder takes the dividend's sign;
// bitwise operators and shifts act on the infinite two's complement; texts in every radix carry a
// "-" before a negative value. Failures are exceptions: a zero divisor, a bad digit, a bad radix,
// a conversion out of the target's range.
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/dormant/numbers/digits_array.h"

namespace Velorn {

class BigInteger {
  public:
    BigInteger();
    template <std::integral I>
    requires(!std::same_as<I, bool>) BigInteger(I value)
        : BigInteger(std::signed_integral<I> ? FromInt64(static_cast<int64_t>(value))
                                             : FromUInt64(static_cast<uint64_t>(value))) {}
    // The bytes read as an unsigned big-endian number: never negative.
    explicit BigInteger(std::span<const uint8_t> array);
    BigInteger(std::span<const uint8_t> array, int length);
    BigInteger(std::span<const uint8_t> array, int offset, int length);
    // Digits in radix 10, or in the given radix ("0"-"9", then letters of either case), after
    // an optional "-", with blanks around them.
    explicit BigInteger(std::string_view digits);
    BigInteger(std::string_view digits, int radix);
    explicit BigInteger(const char* digits);
    BigInteger(const char* digits, int radix);
    explicit BigInteger(DigitsArray digits);

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Increment(const BigInteger& value);
    static BigInteger Decrement(const BigInteger& value);
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& value);
    // A negative count shifts the other way.
    static BigInteger LeftShift(const BigInteger& value, int shiftCount);
    static BigInteger RightShift(const BigInteger& value, int shiftCount);
    static BigInteger Abs(const BigInteger& value);
    // 1, 0 or -1 by signed value.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);

    BigInteger Negate() const;
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool IsNegative() const { return m_digits.IsNegative(); }
    bool IsZero() const { return m_digits.IsZero(); }
    // False for null; true for the same object or the same sign and significant digits.
    bool Equals(const BigInteger* other) const;
    int GetHashCode() const;

    std::string ToString() const { return ToString(10); }
    // Lower-case digits; a radix outside 2 to 36 is refused with ArgumentOutOfRangeException.
    std::string ToString(int radix) const;
    // The significant two's-complement digits in upper-case hexadecimal, the top one unpadded.
    std::string ToHexString() const;

    // The value as the target type; out of its range: OverflowException.
    static int16_t ToInt16(const BigInteger& value);
    static uint16_t ToUInt16(const BigInteger& value);
    static int32_t ToInt32(const BigInteger& value);
    static uint32_t ToUInt32(const BigInteger& value);
    static int64_t ToInt64(const BigInteger& value);
    static uint64_t ToUInt64(const BigInteger& value);

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend BigInteger operator<<(const BigInteger& a, int count) { return LeftShift(a, count); }
    friend BigInteger operator>>(const BigInteger& a, int count) { return RightShift(a, count); }
    BigInteger operator-() const { return Negate(); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }
    BigInteger operator++(int) {
        BigInteger old = *this;
        ++*this;
        return old;
    }
    BigInteger operator--(int) {
        BigInteger old = *this;
        --*this;
        return old;
    }
    BigInteger& operator+=(const BigInteger& b) { return *this = Add(*this, b); }
    BigInteger& operator-=(const BigInteger& b) { return *this = Subtract(*this, b); }
    BigInteger& operator*=(const BigInteger& b) { return *this = Multiply(*this, b); }
    BigInteger& operator/=(const BigInteger& b) { return *this = Divide(*this, b); }
    BigInteger& operator%=(const BigInteger& b) { return *this = Modulus(*this, b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Equals(&b); }
    friend bool operator<(const BigInteger& a, const BigInteger& b) { return Compare(a, b) < 0; }
    friend bool operator>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const BigInteger& a, const BigInteger& b) { return Compare(a, b) >= 0; }

  private:
    static BigInteger FromInt64(int64_t value);
    static BigInteger FromUInt64(uint64_t value);
    // Parses `digits` in `radix` into this value.
    void Construct(std::string_view digits, int radix);

    DigitsArray m_digits;
};

}  // namespace Velorn

template <>
struct std::hash<Velorn::BigInteger> {
    size_t operator()(const Velorn::BigInteger& value) const {
        return static_cast<size_t>(value.GetHashCode());
    }
};
