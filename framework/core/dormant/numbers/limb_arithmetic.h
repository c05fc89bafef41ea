// Limb arithmetic for BigInteger: magnitudes as arrays of limbs, least significant first, in one of
// two bases. BinaryLimbs are 64-bit limbs of base 2^64 (the products, and the text-to-number
// conversion); RadixLimbs are 32-bit limbs of a base below 2^32, a power of a text radix (the
// number-to-text conversion works in that base, so that it needs products only, no divisions).
// MultiplyLimbs multiplies in either base: the base's own product below a threshold, Karatsuba
// above it; MultiplySchoolbook is the plain product, row by row.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velorn {

struct BinaryLimbs {
    using Limb = uint64_t;
    // Operands shorter than this many limbs multiply by MultiplyBase. Measured on x86-64, one
    // level of halving against none: instruction counts cross at 44 limbs, timings between 24
    // and 40 (32 limbs are about 600 decimal digits).
    static constexpr size_t kKaratsubaThreshold = 32;

    // out[0, n) += a[0, n) · factor; answers what carries out of the top.
    Limb MulAddRow(Limb* out, const Limb* a, size_t n, Limb factor) const {
        unsigned __int128 carry = 0;
        for (size_t i = 0; i < n; ++i) {
            carry += static_cast<unsigned __int128>(a[i]) * factor + out[i];
            out[i] = static_cast<Limb>(carry);
            carry >>= 64;
        }
        return static_cast<Limb>(carry);
    }
    // out[0, n) += a[0, n); answers the carry (0 or 1).
    Limb Add(Limb* out, const Limb* a, size_t n) const {
        Limb carry = 0;
        for (size_t i = 0; i < n; ++i) {
            const Limb s = out[i] + a[i];
            const Limb t = s + carry;
            carry = static_cast<Limb>(s < a[i]) + static_cast<Limb>(t < s);
            out[i] = t;
        }
        return carry;
    }
    // out[0, n) -= a[0, n); answers the borrow (0 or 1).
    Limb Sub(Limb* out, const Limb* a, size_t n) const {
        Limb borrow = 0;
        for (size_t i = 0; i < n; ++i) {
            const Limb d = out[i] - a[i];
            const Limb t = d - borrow;
            borrow = static_cast<Limb>(out[i] < a[i]) + static_cast<Limb>(d < borrow);
            out[i] = t;
        }
        return borrow;
    }
    // out[0, na + nb) = a · b, na >= nb, column by column: each column's products summed in 192
    // bits, so that the carries of one product do not wait for the last one's, as a row's do.
    void MultiplyBase(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out) const {
        unsigned __int128 sum = 0;
        uint64_t top = 0;
        for (size_t k = 0; k + 1 < na + nb; ++k) {
            const size_t first = k >= nb ? k - nb + 1 : 0;
            const size_t last = k < na ? k : na - 1;
            for (size_t i = first; i <= last; ++i) {
                const unsigned __int128 product = static_cast<unsigned __int128>(a[i]) * b[k - i];
                sum += product;
                top += sum < product;
            }
            out[k] = static_cast<Limb>(sum);
            sum = (sum >> 64) | static_cast<unsigned __int128>(top) << 64;
            top = 0;
        }
        out[na + nb - 1] = static_cast<Limb>(sum);
    }
    // out[0, n) += value, carried as far as it goes; answers what carries out of the top.
    Limb Carry(Limb* out, size_t n, Limb value) const {
        for (size_t i = 0; i < n && value; ++i) {
            out[i] += value;
            value = out[i] < value;
        }
        return value;
    }
    // out[0, n) -= value, borrowed as far as it goes; answers what borrows out of the top.
    Limb Borrow(Limb* out, size_t n, Limb value) const {
        for (size_t i = 0; i < n && value; ++i) {
            const Limb before = out[i];
            out[i] -= value;
            value = before < value;
        }
        return value;
    }
};

// Limbs of base `base()` (from 2 to 2^32 - 1). kFixedBase, when given, is the base known at compile
// time (the decimal texts), so that the carries cost a multiplication instead of a division.
template <uint32_t kFixedBase = 0>
class RadixLimbs {
  public:
    using Limb = uint32_t;
    // Measured as in binary: instruction counts cross at 96 limbs, timings at about 80.
    static constexpr size_t kKaratsubaThreshold = 80;

    explicit RadixLimbs(uint32_t base = kFixedBase) : base_(base) {}
    uint64_t base() const {
        if constexpr (kFixedBase != 0)
            return kFixedBase;
        else
            return base_;
    }

    Limb MulAddRow(Limb* out, const Limb* a, size_t n, Limb factor) const {
        const uint64_t b = base();
        uint64_t carry = 0;
        for (size_t i = 0; i < n; ++i) {
            // Below b^2 <= 2^64: (b-1)^2 + (b-1) + (b-1).
            const uint64_t t = static_cast<uint64_t>(a[i]) * factor + out[i] + carry;
            carry = t / b;
            out[i] = static_cast<Limb>(t - carry * b);
        }
        return static_cast<Limb>(carry);
    }
    Limb Add(Limb* out, const Limb* a, size_t n) const {
        const uint64_t b = base();
        uint64_t carry = 0;
        for (size_t i = 0; i < n; ++i) {
            uint64_t s = static_cast<uint64_t>(out[i]) + a[i] + carry;
            carry = s >= b;
            out[i] = static_cast<Limb>(carry ? s - b : s);
        }
        return static_cast<Limb>(carry);
    }
    Limb Sub(Limb* out, const Limb* a, size_t n) const {
        const uint64_t b = base();
        uint64_t borrow = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t take = static_cast<uint64_t>(a[i]) + borrow;
            borrow = out[i] < take;
            out[i] = static_cast<Limb>(borrow ? out[i] + b - take : out[i] - take);
        }
        return static_cast<Limb>(borrow);
    }
    // out[0, na + nb) = a · b, na >= nb: the products of several rows are summed in 64 bits
    // before their carries are taken, so that most of the work is multiply-adds without a division
    // (which vectorise), and one division per column and group of rows.
    void MultiplyBase(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out) const {
        const uint64_t base = this->base();
        // Rows whose products, a digit and a carry fit 64 bits: 18 in base 10^9, 3 near 2^32.
        const uint64_t group = (UINT64_MAX - base) / ((base - 1) * (base - 1) + base);
        thread_local std::vector<uint64_t> sums;
        sums.resize(na + static_cast<size_t>(group));
        std::fill(out, out + na + nb, 0);
        for (size_t first = 0; first < nb; first += static_cast<size_t>(group)) {
            const size_t rows = std::min(static_cast<size_t>(group), nb - first);
            const size_t width = na + rows;
            for (size_t k = 0; k < width; ++k)
                sums[k] = out[first + k];
            for (size_t j = 0; j < rows; ++j) {
                const uint64_t factor = b[first + j];
                uint64_t* row = sums.data() + j;
                for (size_t i = 0; i < na; ++i)
                    row[i] += a[i] * factor;
            }
            // The product so far is below base^(first + width): nothing carries out of the top.
            uint64_t carry = 0;
            for (size_t k = 0; k < width; ++k) {
                const uint64_t t = sums[k] + carry;
                carry = t / base;
                out[first + k] = static_cast<Limb>(t - carry * base);
            }
        }
    }
    Limb Carry(Limb* out, size_t n, Limb value) const {
        const uint64_t b = base();
        uint64_t carry = value;
        for (size_t i = 0; i < n && carry; ++i) {
            const uint64_t s = out[i] + carry;
            carry = s >= b;
            out[i] = static_cast<Limb>(carry ? s - b : s);
        }
        return static_cast<Limb>(carry);
    }
    Limb Borrow(Limb* out, size_t n, Limb value) const {
        const uint64_t b = base();
        uint64_t borrow = value;
        for (size_t i = 0; i < n && borrow; ++i) {
            const bool under = out[i] < borrow;
            out[i] = static_cast<Limb>(under ? out[i] + b - borrow : out[i] - borrow);
            borrow = under;
        }
        return static_cast<Limb>(borrow);
    }

  private:
    uint32_t base_;
};

// The scratch room MultiplyLimbs needs for operands of na and nb limbs.
constexpr size_t MultiplyScratch(size_t na, size_t nb) {
    return 8 * std::max(na, nb) + 128;
}

// out[0, na + nb) = a · b by schoolbook, whatever the lengths.
template <class P>
void MultiplySchoolbook(const P& p, const typename P::Limb* a, size_t na, const typename P::Limb* b, size_t nb,
                        typename P::Limb* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    std::fill(out, out + na + nb, 0);
    // Rows along the longer operand; each row's carry lands on a limb no row has written yet.
    for (size_t j = 0; j < nb; ++j)
        out[na + j] = p.MulAddRow(out + j, a, na, b[j]);
}

// out[0, na + nb) = a · b; `scratch` holds MultiplyScratch(na, nb) limbs. The output must not
// overlap the operands.
template <class P>
void MultiplyLimbs(const P& p, const typename P::Limb* a, size_t na, const typename P::Limb* b, size_t nb,
                   typename P::Limb* out, typename P::Limb* scratch) {
    using Limb = typename P::Limb;
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < P::kKaratsubaThreshold) {
        p.MultiplyBase(a, na, b, nb, out);
        return;
    }
    const size_t total = na + nb;
    const size_t m = (na + 1) / 2;
    if (nb <= m) {
        // Far apart in length: the longer operand nb limbs at a time, each piece's product added
        // at its place.
        std::fill(out, out + total, 0);
        Limb* piece = scratch;
        for (size_t at = 0; at < na; at += nb) {
            const size_t len = std::min(nb, na - at);
            MultiplyLimbs(p, a + at, len, b, nb, piece, scratch + len + nb);
            const Limb carry = p.Add(out + at, piece, len + nb);
            p.Carry(out + at + len + nb, total - at - len - nb, carry);
        }
        return;
    }
    // a = a1 · B^m + a0 and b = b1 · B^m + b0; a · b = z2 · B^2m + z1 · B^m + z0 with
    // z1 = (a0 + a1)(b0 + b1) - z0 - z2.
    const size_t na1 = na - m, nb1 = nb - m;
    MultiplyLimbs(p, a, m, b, m, out, scratch);
    MultiplyLimbs(p, a + m, na1, b + m, nb1, out + 2 * m, scratch);
    Limb* sa = scratch;
    Limb* sb = sa + m + 1;
    Limb* z1 = sb + m + 1;
    std::copy(a, a + m, sa);
    sa[m] = p.Carry(sa + na1, m - na1, p.Add(sa, a + m, na1));
    std::copy(b, b + m, sb);
    sb[m] = p.Carry(sb + nb1, m - nb1, p.Add(sb, b + m, nb1));
    MultiplyLimbs(p, sa, m + 1, sb, m + 1, z1, z1 + 2 * m + 2);
    p.Borrow(z1 + 2 * m, 2, p.Sub(z1, out, 2 * m));
    p.Borrow(z1 + na1 + nb1, 2 * m + 2 - na1 - nb1, p.Sub(z1, out + 2 * m, na1 + nb1));
    // z1 < B^(m + na1 + 1) and what lies above out's end is zero.
    const size_t len = std::min(2 * m + 2, total - m);
    p.Carry(out + m + len, total - m - len, p.Add(out + m, z1, len));
}

}  // namespace Velorn
