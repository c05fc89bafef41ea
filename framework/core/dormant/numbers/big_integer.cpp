/*
 * Arithmetic on integers longer than a machine word, held as two's-complement digits, least
 * significant first, under a sign element. Addition, subtraction, comparison and the bitwise
 * operations work on that form directly. Multiplication, division and conversion to text take the
 * absolute value first and compute unsigned; where the result is a number, FromMagnitude then puts
 * the sign back. The static operations build new values and leave their operands unchanged.
 */
#include "framework/core/dormant/numbers/big_integer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"
#include "framework/core/dormant/numbers/limb_arithmetic.h"
#include "framework/core/dormant/numbers/radix_conversion.h"

namespace Velorn {

namespace {

using Digit = DigitsArray::Digit;
using Digits = std::vector<Digit>;
constexpr int kBits = DigitsArray::DataSizeBits;

// Two's-complement negation over the digits there are.
void NegateInPlace(Digits& digits) {
    // The starting carry is the 1 of "invert and add one", and it moves on only through digits
    // that were zero: {0, 1} becomes {0, 0xFFFFFFFF}, which is -2^32 in two digits.
    uint64_t carry = 1;
    for (Digit& d : digits) {
        carry += static_cast<Digit>(~d);
        d = static_cast<Digit>(carry);
        carry >>= kBits;
    }
}

// The absolute value's digits, most significant non-zero (empty for zero).
Digits Magnitude(const DigitsArray& value) {
    const int used = value.DataUsed();
    // The significant count may exceed the digits stored, so the copy stops at the smaller of the
    // two and the resize supplies the rest as sign digits. They must be there before the negation,
    // whose carry runs through them.
    Digits mag(value.data(), value.data() + std::min(used, value.Count()));
    mag.resize(static_cast<size_t>(used), value.SignDigit());
    if (value.IsNegative()) NegateInPlace(mag);
    while (!mag.empty() && mag.back() == 0)
        mag.pop_back();
    return mag;
}

// The store of sign · magnitude.
DigitsArray FromMagnitude(Digits mag, bool negative) {
    // Without this element a magnitude whose top bit is set could be taken for a negative number.
    // It has to be added before the negation so that it turns into the sign: {5, 0} becomes
    // {0xFFFFFFFB, 0xFFFFFFFF}. An empty magnitude stays zero even when `negative` is set.
    mag.push_back(0);  // the sign element
    if (negative) NegateInPlace(mag);
    return DigitsArray(std::move(mag));
}

int CompareMagnitudes(const Digits& a, const Digits& b) {
    // The longer one is larger only because neither operand may carry leading zero digits;
    // Magnitude strips them.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// mag = mag / divisor; answers the remainder.
Digit DivideInPlace(Digits& mag, Digit divisor) {
    uint64_t remainder = 0;
    // Runs from the top digit down and carries the remainder into the next one. As the remainder
    // is below the divisor, each partial quotient fits one digit. The divisor must not be zero.
    for (size_t i = mag.size(); i-- > 0;) {
        uint64_t part = (remainder << kBits) | mag[i];
        mag[i] = static_cast<Digit>(part / divisor);
        remainder = part % divisor;
    }
    while (!mag.empty() && mag.back() == 0)
        mag.pop_back();
    return static_cast<Digit>(remainder);
}

// The absolute value's digits two to a 64-bit limb, least significant first, written to `out`
// (room for (DataUsed() + 1) / 2 limbs); answers the count without leading zeros.
size_t PackMagnitude(const DigitsArray& value, uint64_t* out) {
    const int used = value.DataUsed();
    const size_t n = static_cast<size_t>(used + 1) / 2;
    for (size_t i = 0; i < n; ++i) {
        const int low = static_cast<int>(2 * i);
        // With an odd count the last limb's upper half lies one past the significant digits, so
        // this relies on such a read giving the sign digit; the negation below then sees a
        // properly extended number.
        out[i] = value[low] | static_cast<uint64_t>(value[low + 1]) << kBits;
    }
    if (value.IsNegative()) {
        uint64_t carry = 1;
        for (size_t i = 0; i < n; ++i) {
            out[i] = ~out[i] + carry;
            // Inverting and adding one gives zero only for a limb that was zero, so this is
            // exactly the case in which the carry goes on to the next limb.
            carry = carry && out[i] == 0;
        }
    }
    size_t count = n;
    while (count > 0 && out[count - 1] == 0)
        --count;
    return count;
}

// A store holding `mag` with `extra` zero digits above it (and the sign element).
DigitsArray Buffer(const Digits& mag, int extra) {
    Digits data(mag);
    data.resize(mag.size() + static_cast<size_t>(extra) + 1, 0);
    return DigitsArray(std::move(data));
}

// Long division of magnitudes (the divisor has two digits or more): Knuth's Algorithm D on the
// buffers normalised so that the divisor's top bit is set.
void LongDivide(const Digits& u, const Digits& v, Digits& quotient, Digits& remainder) {
    // Needs u >= v, so that m is not negative, and a v of at least two digits, since the estimate
    // below reads vn[n - 2]. Neither may have leading zeros.
    const int n = static_cast<int>(v.size());
    const int m = static_cast<int>(u.size()) - n;
    // Shifting both numbers by the same amount leaves the quotient as it is and scales the
    // remainder by 2^shift, which is undone at the end. A top divisor digit of 1 gives a shift of
    // 31.
    const int shift = std::countl_zero(v.back());
    DigitsArray vBuffer = Buffer(v, 0);
    // The extra digit takes the bits shifted out of the dividend's top and is un[j + n] in the
    // first round.
    DigitsArray uBuffer = Buffer(u, 1);
    vBuffer.ShiftLeftWithoutOverflow(shift);
    uBuffer.ShiftLeftWithoutOverflow(shift);
    // The pointers are taken after the shifts, which work on the buffers themselves.
    const Digit* vn = vBuffer.data();
    Digit* un = uBuffer.data();
    const uint64_t base = uint64_t{1} << kBits;
    quotient.assign(static_cast<size_t>(m + 1), 0);

    // Each round finds one quotient digit, highest first, and leaves in un what remains of the
    // dividend.
    for (int j = m; j >= 0; --j) {
        const uint64_t top = (static_cast<uint64_t>(un[j + n]) << kBits) | un[j + n - 1];
        // The estimate uses only the top two digits of the remainder and the top digit of the
        // divisor, so it can be too large but never too small.
        uint64_t qhat = top / vn[n - 1];
        uint64_t rhat = top % vn[n - 1];
        // The divisor's second digit lowers an estimate that is too large; after this qhat fits
        // one digit and exceeds the true digit by one at most.
        while (qhat >= base || qhat * vn[n - 2] > ((rhat << kBits) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            // From here on rhat << kBits would not fit in 64 bits, and the condition could no
            // longer hold anyway.
            if (rhat >= base) break;
        }
        // un[j .. j+n] -= qhat · vn: the product's carry and the subtraction's borrow run side by side.
        uint64_t productCarry = 0;
        uint64_t borrow = 0;
        for (int i = 0; i < n; ++i) {
            const uint64_t p = qhat * vn[i] + productCarry;
            productCarry = p >> kBits;
            const uint64_t t = static_cast<uint64_t>(un[i + j]) - static_cast<Digit>(p) - borrow;
            un[i + j] = static_cast<Digit>(t);
            // A difference below zero wraps around in 64 bits and sets the top bit, so that bit is
            // the borrow for the next digit.
            borrow = t >> 63;
        }
        const uint64_t t = static_cast<uint64_t>(un[j + n]) - productCarry - borrow;
        un[j + n] = static_cast<Digit>(t);
        if (t >> 63) {
            // qhat was one too large: add the divisor back.
            --qhat;
            uint64_t carry = 0;
            for (int i = 0; i < n; ++i) {
                carry += static_cast<uint64_t>(un[i + j]) + vn[i];
                un[i + j] = static_cast<Digit>(carry);
                carry >>= kBits;
            }
            // The carry out of this top digit is dropped on purpose: it cancels the borrow that
            // the subtraction left.
            un[j + n] = static_cast<Digit>(un[j + n] + carry);
        }
        quotient[static_cast<size_t>(j)] = static_cast<Digit>(qhat);
    }
    while (!quotient.empty() && quotient.back() == 0)
        quotient.pop_back();

    // What remains of the dividend is in the low n digits, still scaled by the normalising shift.
    // Shifting right gives the true remainder, and Magnitude strips its leading zeros.
    Digits low(un, un + n);
    DigitsArray rest = Buffer(low, 0);
    rest.ShiftRight(shift);
    remainder = Magnitude(rest);
}

// Truncated division: the quotient rounds toward zero, the remainder has the dividend's sign.
void DivideWithRemainder(const DigitsArray& dividend, const DigitsArray& divisor, BigInteger* quotient,
                         BigInteger* remainder) {
    // Must come first: a zero divisor has an empty magnitude, which none of the branches below can
    // handle.
    if (divisor.IsZero()) throw engine::DivideByZeroException();
    Digits u = Magnitude(dividend);
    Digits v = Magnitude(divisor);
    Digits q, r;
    // A dividend smaller than the divisor is itself the remainder, and q stays empty, which
    // FromMagnitude turns into zero. This branch also guarantees LongDivide a dividend that is not
    // the smaller one.
    if (CompareMagnitudes(u, v) < 0) {
        r = std::move(u);
    } else if (v.size() == 1) {
        q = std::move(u);
        Digit rest = DivideInPlace(q, v[0]);
        if (rest) r.push_back(rest);
    } else {
        LongDivide(u, v, q, r);
    }
    if (quotient)
        *quotient = BigInteger(FromMagnitude(std::move(q), dividend.IsNegative() != divisor.IsNegative()));
    // The signs are settled apart from the digits: -7 by 2 divides 7 by 2 into 3 and 1, then gives
    // quotient -3, because the signs differ, and remainder -1, like the dividend.
    if (remainder) *remainder = BigInteger(FromMagnitude(std::move(r), dividend.IsNegative()));
}

// The digit by digit combination of two stores over their longer significant part and the sign.
template <class Op>
DigitsArray Combine(const DigitsArray& a, const DigitsArray& b, Op op) {
    // The additional position combines the two signs, so the result gets a sign of its own. It
    // relies on reads past an operand's digits giving its sign digit: -1 & 5 is then 5, as -1
    // supplies ones at each position.
    const int n = std::max(a.DataUsed(), b.DataUsed()) + 1;
    Digits out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out[static_cast<size_t>(i)] = op(a[i], b[i]);
    return DigitsArray(std::move(out));
}

// Sum (sign = +1) or difference (sign = -1) of two's-complement stores, one digit wider than the
// longer operand so that it cannot overflow.
DigitsArray AddDigits(const DigitsArray& a, const DigitsArray& b, bool subtract) {
    const int n = std::max(a.DataUsed(), b.DataUsed()) + 1;
    Digits out(static_cast<size_t>(n));
    uint64_t carry = subtract ? 1 : 0;  // a - b = a + ~b + 1
    // For 5 - 7 the lowest digit is 5 + 0xFFFFFFF8 + 1 = 0xFFFFFFFE without a carry, and the next
    // is 0 + 0xFFFFFFFF, which together read as -2. A carry out of the last digit is dropped, as
    // two's complement requires.
    for (int i = 0; i < n; ++i) {
        const Digit right = subtract ? ~b[i] : b[i];
        carry += static_cast<uint64_t>(a[i]) + right;
        out[static_cast<size_t>(i)] = static_cast<Digit>(carry);
        carry >>= kBits;
    }
    return DigitsArray(std::move(out));
}

// The failures name the parameter at fault, as "... (Parameter 'digits')".
engine::ArgumentOutOfRangeException OutOfRange(const char* parameter, const char* why) {
    return engine::ArgumentOutOfRangeException(std::string(why) + " (Parameter '" + parameter + "')");
}

int DigitValue(char c) {
    // Knows upper-case letters only, so Construct converts lower case first. Letters run up to 35
    // for Z, whatever the radix; the caller compares the value with the radix.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class Int>
Int ParseDecimal(const BigInteger& value, const char* typeName) {
    // The range check is left to from_chars, which reports a number that does not fit. For
    // unsigned types it does not accept a minus sign, so negative values end in the same
    // OverflowException.
    const std::string text = value.ToString();
    Int result{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw engine::OverflowException(std::string("Value was either too large or too small for ") +
                                        typeName + ".");
    }
    return result;
}

}  // namespace

BigInteger::BigInteger() : m_digits(Digits{0}) {}

BigInteger::BigInteger(DigitsArray digits) : m_digits(std::move(digits)) {
    // Computed digits may end in redundant sign digits, so the significant count is taken anew;
    // Equals compares these counts and the loops over the digits stop at them.
    m_digits.ResetDataUsed();
}

BigInteger BigInteger::FromInt64(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    // The third element extends the sign, so -1 is stored as three digits of all ones.
    const Digit sign = value < 0 ? DigitsArray::AllBits : 0;
    return BigInteger(DigitsArray(Digits{static_cast<Digit>(bits), static_cast<Digit>(bits >> kBits), sign}));
}

BigInteger BigInteger::FromUInt64(uint64_t value) {
    // The zero on top keeps values from 2^63 upwards positive although their highest bit is set.
    return BigInteger(DigitsArray(Digits{static_cast<Digit>(value), static_cast<Digit>(value >> kBits), 0}));
}

BigInteger::BigInteger(std::span<const uint8_t> array)
    : BigInteger(array, 0, static_cast<int>(array.size())) {}

BigInteger::BigInteger(std::span<const uint8_t> array, int length) : BigInteger(array, 0, length) {}

BigInteger::BigInteger(std::span<const uint8_t> array, int offset, int length) : BigInteger() {
    const auto size = static_cast<int64_t>(array.size());
    if (offset < 0 || offset > size || length > size)
        throw OutOfRange("offset", "The offset or the length is beyond the array.");
    // The sum is formed in 64 bits, so a large offset and length cannot overflow and slip past the
    // check.
    if (length < 0 || static_cast<int64_t>(offset) + length > size)
        throw OutOfRange("length", "The range is beyond the array.");
    // The last four bytes of the range are digit 0; a leading group of one to three bytes the top.
    Digits data(static_cast<size_t>(length + DigitsArray::DataSizeOf - 1) / DigitsArray::DataSizeOf + 1, 0);
    // Reads the bytes from the end of the range, most significant byte first in the array: 01 02
    // 03 04 05 gives the digits 0x02030405 and 1. The zero digit above them keeps the number
    // non-negative even if its first byte is 0xFF.
    for (int i = 0; i < length; ++i) {
        const Digit byte = array[static_cast<size_t>(offset + length - 1 - i)];
        data[static_cast<size_t>(i / DigitsArray::DataSizeOf)] |= byte << (8 * (i % DigitsArray::DataSizeOf));
    }
    m_digits = DigitsArray(std::move(data));
}

BigInteger::BigInteger(std::string_view digits) : BigInteger(digits, 10) {}

BigInteger::BigInteger(std::string_view digits, int radix) : BigInteger() {
    Construct(digits, radix);
}

BigInteger::BigInteger(const char* digits) : BigInteger(digits, 10) {}

BigInteger::BigInteger(const char* digits, int radix) : BigInteger() {
    // Has to precede the call, since making a string_view from a null pointer is undefined.
    if (!digits) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'digits')");
    Construct(digits, radix);
}

void BigInteger::Construct(std::string_view digits, int radix) {
    // Blanks are dropped at both ends only. One minus sign may follow; a plus sign, or a blank
    // after the minus, is refused as a character that is no digit.
    while (!digits.empty() && IsBlank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && IsBlank(digits.back()))
        digits.remove_suffix(1);
    if (digits.empty()) throw OutOfRange("digits", "There are no digits.");
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);

    std::vector<uint8_t> values(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        const char upper =
            digits[i] >= 'a' && digits[i] <= 'z' ? static_cast<char>(digits[i] - 'a' + 'A') : digits[i];
        const int value = DigitValue(upper);
        // The largest digit is radix - 1: in radix 16 an "f" passes as 15 and a "g", being 16, is
        // refused.
        if (value < 0 || value >= radix)
            throw OutOfRange("digits", "A character is not a digit of the radix.");
        values[i] = static_cast<uint8_t>(value);
    }
    m_digits = FromMagnitude(RadixConversion::FromDigits(values, radix), negative);
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(AddDigits(leftSide.m_digits, rightSide.m_digits, false));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(AddDigits(leftSide.m_digits, rightSide.m_digits, true));
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    // One buffer for both operands, the product and the product's scratch room.
    const auto room = [](const DigitsArray& d) { return static_cast<size_t>(d.DataUsed() + 1) / 2; };
    const size_t roomA = room(leftSide.m_digits), roomB = room(rightSide.m_digits);
    // The buffer holds a, b, the product and the scratch room in that order, sized by the limb
    // counts before leading zeros are stripped. It must not grow later, because the pointers below
    // point into it.
    std::vector<uint64_t> work(2 * (roomA + roomB) + MultiplyScratch(roomA, roomB));
    uint64_t* a = work.data();
    uint64_t* b = a + roomA;
    uint64_t* product = b + roomB;
    const size_t na = PackMagnitude(leftSide.m_digits, a);
    const size_t nb = PackMagnitude(rightSide.m_digits, b);
    // Zero packs to no limbs at all, so it is answered here and MultiplyLimbs gets at least one
    // limb from each side.
    if (na == 0 || nb == 0) return BigInteger();
    MultiplyLimbs(BinaryLimbs(), a, na, b, nb, product, product + na + nb);
    Digits mag;
    mag.reserve(2 * (na + nb) + 1);  // and the sign element
    for (size_t i = 0; i < na + nb; ++i) {
        mag.push_back(static_cast<Digit>(product[i]));
        mag.push_back(static_cast<Digit>(product[i] >> kBits));
    }
    // The product's upper limbs may be zero: 2 * 3 yields the limbs {6, 0}, hence four digits, of
    // which only the 6 is kept.
    while (!mag.empty() && mag.back() == 0)
        mag.pop_back();
    return BigInteger(FromMagnitude(std::move(mag), leftSide.IsNegative() != rightSide.IsNegative()));
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    DivideWithRemainder(leftSide.m_digits, rightSide.m_digits, &quotient, nullptr);
    return quotient;
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger remainder;
    DivideWithRemainder(leftSide.m_digits, rightSide.m_digits, nullptr, &remainder);
    return remainder;
}

BigInteger BigInteger::Increment(const BigInteger& value) {
    return Add(value, BigInteger(1));
}

BigInteger BigInteger::Decrement(const BigInteger& value) {
    return Subtract(value, BigInteger(1));
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Combine(leftSide.m_digits, rightSide.m_digits, [](Digit a, Digit b) { return a & b; }));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Combine(leftSide.m_digits, rightSide.m_digits, [](Digit a, Digit b) { return a | b; }));
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Combine(leftSide.m_digits, rightSide.m_digits, [](Digit a, Digit b) { return a ^ b; }));
}

BigInteger BigInteger::OnesComplement(const BigInteger& value) {
    // Copies the stored digits with the sign element rather than only the significant ones, so the
    // sign flips too: the complement of 5 is -6.
    Digits inverted(value.m_digits.data(), value.m_digits.data() + value.m_digits.Count());
    for (Digit& d : inverted)
        d = ~d;
    return BigInteger(DigitsArray(std::move(inverted)));
}

BigInteger BigInteger::LeftShift(const BigInteger& value, int shiftCount) {
    // A negative count shifts the other way. INT32_MIN has no positive counterpart in an int, so
    // the largest count stands in for it; the count passed on is positive, so the two methods
    // cannot call each other endlessly.
    if (shiftCount < 0) return RightShift(value, shiftCount == INT32_MIN ? INT32_MAX : -shiftCount);
    DigitsArray digits = value.m_digits;
    digits.ShiftLeft(shiftCount);
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::RightShift(const BigInteger& value, int shiftCount) {
    if (shiftCount < 0) return LeftShift(value, shiftCount == INT32_MIN ? INT32_MAX : -shiftCount);
    DigitsArray digits = value.m_digits;
    digits.ShiftRight(shiftCount);
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::Negate() const {
    // Subtracting from zero gains a digit where needed, so -2^63 becomes 2^63 instead of
    // overflowing.
    return Subtract(BigInteger(), *this);
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    return value.IsNegative() ? value.Negate() : value;
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& a = leftSide.m_digits;
    const DigitsArray& b = rightSide.m_digits;
    // Signs have to be settled first, because a negative number's digits, read as unsigned, would
    // look larger than a positive one's.
    if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? -1 : 1;
    // With equal signs the two's-complement digits order like the values, read as unsigned numbers
    // of the same length.
    for (int i = std::max(a.DataUsed(), b.DataUsed()) - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

bool BigInteger::Equals(const BigInteger* other) const {
    if (!other) return false;
    if (other == this) return true;
    // The sign too: the significant digits of -1 and of 2^64 - 1 are the same.
    if (IsNegative() != other->IsNegative() || m_digits.DataUsed() != other->m_digits.DataUsed())
        return false;
    for (int i = 0; i < m_digits.DataUsed(); ++i) {
        if (m_digits[i] != other->m_digits[i]) return false;
    }
    return true;
}

int BigInteger::GetHashCode() const {
    // Takes in the sign and the significant digits, the same things Equals compares, so equal
    // values get equal hashes however many digits their stores hold.
    uint32_t hash = IsNegative() ? 2166136261u : 3735928559u;
    for (int i = 0; i < m_digits.DataUsed(); ++i)
        hash = (hash ^ m_digits[i]) * 16777619u;
    return static_cast<int>(hash);
}

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > 36) throw OutOfRange("radix", "The radix must be from 2 to 36.");
    // Zero has an empty magnitude, with no digits to convert. The radix is checked before this, so
    // a bad one is refused for zero as well.
    if (IsZero()) return "0";
    std::string text = RadixConversion::ToText(Magnitude(m_digits), radix);
    return IsNegative() ? "-" + text : text;
}

std::string BigInteger::ToHexString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    // Prints the two's-complement digits as stored, so a negative value shows leading F's instead
    // of a minus sign. Below the top digit all eight places are written: 4294967306, with the
    // digits {10, 1}, gives "10000000A".
    for (int i = m_digits.DataUsed() - 1; i >= 0; --i) {
        const Digit d = m_digits[i];
        for (int nibble = 7; nibble >= 0; --nibble) {
            const char c = kHex[(d >> (4 * nibble)) & 0xF];
            if (text.empty() && c == '0' && nibble > 0) continue;  // the top digit is unpadded
            text.push_back(c);
        }
    }
    return text;
}

// This and the conversions below never truncate: 32767 is returned here, while 32768 throws
// OverflowException.
int16_t BigInteger::ToInt16(const BigInteger& value) {
    return ParseDecimal<int16_t>(value, "an Int16");
}
uint16_t BigInteger::ToUInt16(const BigInteger& value) {
    return ParseDecimal<uint16_t>(value, "a UInt16");
}
int32_t BigInteger::ToInt32(const BigInteger& value) {
    return ParseDecimal<int32_t>(value, "an Int32");
}
uint32_t BigInteger::ToUInt32(const BigInteger& value) {
    return ParseDecimal<uint32_t>(value, "a UInt32");
}
int64_t BigInteger::ToInt64(const BigInteger& value) {
    return ParseDecimal<int64_t>(value, "an Int64");
}
uint64_t BigInteger::ToUInt64(const BigInteger& value) {
    return ParseDecimal<uint64_t>(value, "a UInt64");
}

}  // namespace Velorn
