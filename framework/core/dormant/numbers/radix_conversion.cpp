#include "framework/core/dormant/numbers/radix_conversion.h"

#include <algorithm>

#include "framework/core/dormant/numbers/limb_arithmetic.h"

namespace Velorn {

namespace {

using Digit = RadixConversion::Digit;

// Below these lengths the halves are not worth their products: the digits are read one chunk at a
// time (each a multiplication of the whole number so far), and written one chunk at a time (each
// a division of the whole number left).
constexpr size_t kLeafChunks = 48;
constexpr size_t kLeafDigits = 48;

template <class Limbs>
void Trim(Limbs& v) {
    while (!v.empty() && v.back() == 0)
        v.pop_back();
}

// a · b in the limbs of `p`, without leading zeros.
template <class P, class Limbs>
Limbs Product(const P& p, const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    Limbs out(a.size() + b.size());
    Limbs scratch(MultiplyScratch(a.size(), b.size()));
    MultiplyLimbs(p, a.data(), a.size(), b.data(), b.size(), out.data(), scratch.data());
    Trim(out);
    return out;
}

// high · scale + low, in the limbs of `p`, without leading zeros.
template <class P, class Limbs>
Limbs MultiplyAdd(const P& p, const Limbs& high, const Limbs& scale, const Limbs& low) {
    Limbs out = Product(p, high, scale);
    out.resize(std::max(out.size(), low.size()) + 1, 0);
    p.Carry(out.data() + low.size(), out.size() - low.size(), p.Add(out.data(), low.data(), low.size()));
    Trim(out);
    return out;
}

// The powers first^(2^j) in the limbs of `p`, each made from the one before by squaring, on demand.
template <class P, class Limbs>
class PowerLadder {
  public:
    PowerLadder(const P& p, Limbs first) : p_(p) { steps_.push_back(std::move(first)); }
    const Limbs& At(size_t j) {
        while (steps_.size() <= j)
            steps_.push_back(Product(p_, steps_.back(), steps_.back()));
        return steps_[j];
    }

  private:
    P p_;
    std::vector<Limbs> steps_;
};

// k = 2^j with k < n <= 2k: where a number of n digits (or chunks) is cut in two.
std::pair<size_t, size_t> Split(size_t n) {
    size_t k = 1, j = 0;
    while (2 * k < n) {
        k *= 2;
        ++j;
    }
    return {k, j};
}

// Text to number ----------------------------------------------------------------------------------

using Binary = std::vector<uint64_t>;

// The binary limbs of the number whose base-`power` chunks are chunks[0, n), least significant first.
Binary ChunksToBinary(const Digit* chunks, size_t n, Digit power, PowerLadder<BinaryLimbs, Binary>& ladder) {
    if (n <= kLeafChunks) {
        Binary value;
        for (size_t i = n; i-- > 0;) {
            unsigned __int128 carry = chunks[i];
            for (uint64_t& limb : value) {
                carry += static_cast<unsigned __int128>(limb) * power;
                limb = static_cast<uint64_t>(carry);
                carry >>= 64;
            }
            if (carry) value.push_back(static_cast<uint64_t>(carry));
        }
        return value;
    }
    const auto [k, j] = Split(n);
    const Binary low = ChunksToBinary(chunks, k, power, ladder);
    const Binary high = ChunksToBinary(chunks + k, n - k, power, ladder);
    return MultiplyAdd(BinaryLimbs(), high, ladder.At(j), low);
}

// Number to text ----------------------------------------------------------------------------------

using Chunks = std::vector<Digit>;

// The base-`r` chunks, least significant first, of the binary magnitude x[0, n).
template <class R>
Chunks BinaryToChunks(const R& r, const Digit* x, size_t n, PowerLadder<R, Chunks>& ladder) {
    while (n > 0 && x[n - 1] == 0)
        --n;
    if (n <= kLeafDigits) {
        const uint64_t base = r.base();
        Chunks left(x, x + n), chunks;
        while (!left.empty()) {
            uint64_t remainder = 0;
            for (size_t i = left.size(); i-- > 0;) {
                const uint64_t part = (remainder << 32) | left[i];
                left[i] = static_cast<Digit>(part / base);
                remainder = part - left[i] * base;
            }
            chunks.push_back(static_cast<Digit>(remainder));
            Trim(left);
        }
        return chunks;
    }
    const auto [k, j] = Split(n);
    const Chunks low = BinaryToChunks(r, x, k, ladder);
    const Chunks high = BinaryToChunks(r, x + k, n - k, ladder);
    return MultiplyAdd(r, high, ladder.At(j), low);
}

template <class R>
std::string ToTextIn(const R& r, const std::vector<Digit>& magnitude, int radix, int chunkCount) {
    // 2^32 in the text's base: the scale of the lowest binary digit's half.
    Chunks digitScale;
    for (uint64_t v = uint64_t{1} << 32; v; v /= r.base())
        digitScale.push_back(static_cast<Digit>(v % r.base()));
    PowerLadder<R, Chunks> ladder(r, std::move(digitScale));
    const Chunks chunks = BinaryToChunks(r, magnitude.data(), magnitude.size(), ladder);

    static constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const auto base = static_cast<Digit>(radix);
    std::string text(chunks.size() * static_cast<size_t>(chunkCount), '0');
    size_t end = text.size();
    for (Digit chunk : chunks) {
        // Every chunk but the most significant one keeps its leading zeros.
        for (int k = 0; k < chunkCount; ++k, chunk /= base)
            text[--end] = kCharacters[chunk % base];
    }
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? "0" : text.substr(first);
}

}  // namespace

std::pair<Digit, int> RadixConversion::DigitChunk(Digit radix) {
    Digit power = radix;
    int count = 1;
    while (static_cast<uint64_t>(power) * radix <= UINT32_MAX && count < 32) {
        power *= radix;
        ++count;
    }
    return {power, count};
}

std::vector<Digit> RadixConversion::FromDigits(const std::vector<uint8_t>& values, int radix) {
    const auto [power, count] = DigitChunk(static_cast<Digit>(radix));
    const size_t n = values.size();
    const size_t step = static_cast<size_t>(count);
    Chunks chunks((n + step - 1) / step);
    for (size_t c = 0; c < chunks.size(); ++c) {
        const size_t end = n - c * step;
        const size_t begin = end > step ? end - step : 0;
        Digit chunk = 0;
        for (size_t i = begin; i < end; ++i)
            chunk = chunk * static_cast<Digit>(radix) + values[i];
        chunks[c] = chunk;
    }
    PowerLadder<BinaryLimbs, Binary> ladder(BinaryLimbs(), Binary{power});
    const Binary limbs = ChunksToBinary(chunks.data(), chunks.size(), power, ladder);
    std::vector<Digit> magnitude(limbs.size() * 2);
    for (size_t i = 0; i < limbs.size(); ++i) {
        magnitude[2 * i] = static_cast<Digit>(limbs[i]);
        magnitude[2 * i + 1] = static_cast<Digit>(limbs[i] >> 32);
    }
    Trim(magnitude);
    return magnitude;
}

std::string RadixConversion::ToText(const std::vector<Digit>& magnitude, int radix) {
    const auto [power, count] = DigitChunk(static_cast<Digit>(radix));
    if (radix == 10) return ToTextIn(RadixLimbs<1000000000>(), magnitude, radix, count);
    return ToTextIn(RadixLimbs<>(power), magnitude, radix, count);
}

}  // namespace Velorn
