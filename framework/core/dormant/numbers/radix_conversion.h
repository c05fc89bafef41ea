// RadixConversion: BigInteger's texts. A number's digits in a radix (2 to 36) become its binary
// magnitude and back, divide and conquer: the upper half of the digits times the radix's power of
// the lower half's length, plus the lower half; and the upper half of the binary digits, written
// in the text's base, times 2^32 to the lower half's length, in the text's base, plus the lower
// half. With the Karatsuba products of LimbArithmetic, both take time that grows less than with
// the square of the length. Stateless.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velorn {

class RadixConversion {
  public:
    using Digit = uint32_t;

    // The magnitude (32-bit digits, least significant first, without leading zeros) whose digits in
    // `radix` are `values`, most significant first, each below the radix.
    static std::vector<Digit> FromDigits(const std::vector<uint8_t>& values, int radix);
    // The digits of a magnitude (as above, not zero) in `radix`, as lower-case characters.
    static std::string ToText(const std::vector<Digit>& magnitude, int radix);

    // The largest power of `radix` that fits one 32-bit digit, and its exponent.
    static std::pair<Digit, int> DigitChunk(Digit radix);
};

}  // namespace Velorn
