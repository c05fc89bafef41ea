// Big-integer multiply and divide of 1,000-digit numbers, against GMP's mpz on the same numbers in
// the same run: a 1,000 by 1,000 digit product, and a 2,000-digit number divided by a 1,000-digit one.
#include <gmp.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "framework/core/big_integer.h"

namespace {

// A deterministic decimal text of `digits` digits without a leading zero.
std::string DecimalText(int digits, uint32_t seed) {
    std::string text;
    for (int i = 0; i < digits; ++i) {
        seed = seed * 1664525u + 1013904223u;
        char d = static_cast<char>('0' + (seed >> 16) % 10);
        text.push_back(i == 0 && d == '0' ? '7' : d);
    }
    return text;
}

const std::string kFactorA = DecimalText(1000, 1);
const std::string kFactorB = DecimalText(1000, 2);
const std::string kDividend = DecimalText(2000, 3);

// An mpz that frees itself.
struct Mpz {
    explicit Mpz(const std::string& text) { mpz_init_set_str(value, text.c_str(), 10); }
    Mpz() { mpz_init(value); }
    ~Mpz() { mpz_clear(value); }
    mpz_t value;
};

void BM_BigIntegerMultiply1000Digits(benchmark::State& state) {
    const Velorn::BigInteger a(kFactorA), b(kFactorB);
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}

void BM_GmpMultiply1000Digits(benchmark::State& state) {
    Mpz a(kFactorA), b(kFactorB), product;
    for (auto _ : state) {
        mpz_mul(product.value, a.value, b.value);
        benchmark::DoNotOptimize(product.value);
    }
}

void BM_BigIntegerDivide2000By1000Digits(benchmark::State& state) {
    const Velorn::BigInteger dividend(kDividend), divisor(kFactorB);
    for (auto _ : state)
        benchmark::DoNotOptimize(dividend / divisor);
}

void BM_GmpDivide2000By1000Digits(benchmark::State& state) {
    Mpz dividend(kDividend), divisor(kFactorB), quotient;
    for (auto _ : state) {
        mpz_tdiv_q(quotient.value, dividend.value, divisor.value);
        benchmark::DoNotOptimize(quotient.value);
    }
}

}  // namespace

BENCHMARK(BM_BigIntegerMultiply1000Digits);
BENCHMARK(BM_GmpMultiply1000Digits);
BENCHMARK(BM_BigIntegerDivide2000By1000Digits);
BENCHMARK(BM_GmpDivide2000By1000Digits);
