// DigitsArray: the digit store of BigInteger: unsigned 32-bit digits, least significant first, in
// two's complement; the high bit of the last element is the sign. Digits read at or beyond the
// significant ones answer the sign extension, so operands of different lengths combine digit by
// digit. The significant-digit count is canonical for a value, so equal values have equal stores.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velorn {

class DigitsArray {
  public:
    using Digit = uint32_t;
    static constexpr Digit AllBits = 0xFFFFFFFF;
    static constexpr Digit HiBitSet = 0x80000000;
    static constexpr int DataSizeOf = 4;
    static constexpr int DataSizeBits = 32;

    // Adopts the elements as they stand (the last carries the sign) and normalises.
    explicit DigitsArray(std::vector<Digit> data);

    int Count() const { return static_cast<int>(m_data.size()); }
    int DataUsed() const { return m_dataUsed; }
    Digit operator[](int index) const {
        return index < m_dataUsed && index < Count() ? m_data[static_cast<size_t>(index)] : SignDigit();
    }
    // Writing outside the elements is refused with IndexOutOfRangeException.
    void Set(int index, Digit value);
    bool IsNegative() const { return !m_data.empty() && (m_data.back() & HiBitSet) != 0; }
    bool IsZero() const { return m_dataUsed == 0 || (m_dataUsed == 1 && m_data[0] == 0); }
    Digit SignDigit() const { return IsNegative() ? AllBits : 0; }

    // Recounts the significant digits: leading sign digits dropped, one kept for a negative value.
    void ResetDataUsed();

    // Toward the more significant bits; the store grows so that nothing is lost and the sign stays.
    void ShiftLeft(int shiftCount);
    // Toward the more significant bits within the elements there are; what moves past them is lost.
    void ShiftLeftWithoutOverflow(int shiftCount);
    // Arithmetic: toward the less significant bits, the sign filling in from the top.
    void ShiftRight(int shiftCount);

    Digit* data() { return m_data.data(); }
    const Digit* data() const { return m_data.data(); }

  private:
    std::vector<Digit> m_data;
    int m_dataUsed = 0;
};

}  // namespace Velorn
