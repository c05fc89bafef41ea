/*
 * Keeps the significant-digit count in step with the elements, and shifts a number by whole digits
 * plus leftover bits. The constructor and every shift by a positive count end in ResetDataUsed;
 * Set does not, so code that writes digits must recount before reading them. The shifts read
 * through operator[], which answers sign digits beyond the count.
 */
#include "framework/core/dormant/numbers/digits_array.h"

#include <utility>

#include "engine/core/exceptions.h"

namespace Velorn {

namespace {

// Element `index` of `digits` shifted left by `words` digits and `bits` bits, reading the
// source through its sign extension.
DigitsArray::Digit ShiftedLeftDigit(const DigitsArray& digits, int index, int words, int bits) {
    const int from = index - words;
    DigitsArray::Digit high = from >= 0 ? digits[from] : 0;
    // Shifting a 32-bit digit by 32 is undefined, so whole-digit moves return here.
    if (bits == 0) return high;
    DigitsArray::Digit low = from - 1 >= 0 ? digits[from - 1] : 0;
    return (high << bits) | (low >> (DigitsArray::DataSizeBits - bits));
}

}  // namespace

DigitsArray::DigitsArray(std::vector<Digit> data) : m_data(std::move(data)) {
    if (m_data.empty()) m_data.push_back(0);
    ResetDataUsed();
}

void DigitsArray::Set(int index, Digit value) {
    if (index < 0 || index >= Count()) throw engine::IndexOutOfRangeException();
    m_data[static_cast<size_t>(index)] = value;
}

void DigitsArray::ResetDataUsed() {
    int used = Count();
    if (IsNegative()) {
        while (used > 1 && m_data[static_cast<size_t>(used - 1)] == AllBits)
            --used;
        // Counts one sign digit back in: {5, AllBits} gives 2. A lone AllBits also gives 2, one
        // past Count(), so -1 has the same count at any length; operator[] checks both bounds.
        ++used;
    } else {
        while (used > 1 && m_data[static_cast<size_t>(used - 1)] == 0)
            --used;
    }
    m_dataUsed = used < 1 ? 1 : used;
}

void DigitsArray::ShiftLeft(int shiftCount) {
    if (shiftCount <= 0) return;
    const int words = shiftCount / DataSizeBits;
    const int bits = shiftCount % DataSizeBits;
    // One element more than the used digits and the moved words keeps the top bits and the sign.
    std::vector<Digit> shifted(static_cast<size_t>(m_dataUsed + words + 1));
    for (int i = 0; i < static_cast<int>(shifted.size()); ++i)
        shifted[static_cast<size_t>(i)] = ShiftedLeftDigit(*this, i, words, bits);
    m_data = std::move(shifted);
    ResetDataUsed();
}

void DigitsArray::ShiftLeftWithoutOverflow(int shiftCount) {
    if (shiftCount <= 0) return;
    const int words = shiftCount / DataSizeBits;
    const int bits = shiftCount % DataSizeBits;
    m_dataUsed = Count();  // every element takes part, the sign element included
    // Runs from the top down, since each element is built from itself and lower ones, which must
    // still hold their old values.
    for (int i = Count() - 1; i >= 0; --i)
        m_data[static_cast<size_t>(i)] = ShiftedLeftDigit(*this, i, words, bits);
    ResetDataUsed();
}

void DigitsArray::ShiftRight(int shiftCount) {
    if (shiftCount <= 0) return;
    const int words = shiftCount / DataSizeBits;
    const int bits = shiftCount % DataSizeBits;
    // A shift past the used digits keeps none; the one extra element then holds only the sign,
    // giving 0 or -1.
    const int kept = m_dataUsed > words ? m_dataUsed - words : 0;
    std::vector<Digit> shifted(static_cast<size_t>(kept + 1));
    for (int i = 0; i < kept + 1; ++i) {
        Digit low = (*this)[i + words];
        if (bits == 0) {
            shifted[static_cast<size_t>(i)] = low;
            continue;
        }
        Digit high = (*this)[i + words + 1];
        shifted[static_cast<size_t>(i)] = (low >> bits) | (high << (DataSizeBits - bits));
    }
    m_data = std::move(shifted);
    ResetDataUsed();
}

}  // namespace Velorn
