// Big-integer arithmetic and decimal texts against GMP's mpz on the same numbers in the same run:
// a 1,000 by 1,000 digit product, a 2,000-digit number divided by a 1,000-digit one, and a number
// of 100,000 digits read from its text and written back (and one of 10,000, to show how the time
// grows with the length). A BigInteger answers a new value each time, so the GMP side makes and
// frees its result each time too: both sides pay one allocation of the result per operation.
#include <gmp.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/ratio_report.h"
#include "framework/core/dormant/numbers/big_integer.h"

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
const std::string kLongText = DecimalText(100000, 4);
const std::string kTenthText = kLongText.substr(0, 10000);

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
BENCHMARK(BM_BigIntegerMultiply1000Digits);

void BM_GmpMultiply1000Digits(benchmark::State& state) {
    Mpz a(kFactorA), b(kFactorB);
    for (auto _ : state) {
        Mpz product;
        mpz_mul(product.value, a.value, b.value);
        benchmark::DoNotOptimize(product.value);
    }
}
BENCHMARK(BM_GmpMultiply1000Digits);

const bench_support::Aim kMultiplyAim("BM_BigIntegerMultiply1000Digits", "BM_GmpMultiply1000Digits", 3);

void BM_BigIntegerDivide2000By1000Digits(benchmark::State& state) {
    const Velorn::BigInteger dividend(kDividend), divisor(kFactorB);
    for (auto _ : state)
        benchmark::DoNotOptimize(dividend / divisor);
}
BENCHMARK(BM_BigIntegerDivide2000By1000Digits);

void BM_GmpDivide2000By1000Digits(benchmark::State& state) {
    Mpz dividend(kDividend), divisor(kFactorB);
    for (auto _ : state) {
        Mpz quotient;
        mpz_tdiv_q(quotient.value, dividend.value, divisor.value);
        benchmark::DoNotOptimize(quotient.value);
    }
}
BENCHMARK(BM_GmpDivide2000By1000Digits);

// Division is schoolbook; this keeps it from getting slower.
const bench_support::Aim kDivideAim("BM_BigIntegerDivide2000By1000Digits", "BM_GmpDivide2000By1000Digits", 10);

void BM_BigIntegerParse100000Digits(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Velorn::BigInteger(kLongText));
}
BENCHMARK(BM_BigIntegerParse100000Digits)->Unit(benchmark::kMillisecond);

void BM_BigIntegerParse10000Digits(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Velorn::BigInteger(kTenthText));
}
BENCHMARK(BM_BigIntegerParse10000Digits)->Unit(benchmark::kMillisecond);

void BM_GmpParse100000Digits(benchmark::State& state) {
    for (auto _ : state) {
        Mpz value(kLongText);
        benchmark::DoNotOptimize(value.value);
    }
}
BENCHMARK(BM_GmpParse100000Digits)->Unit(benchmark::kMillisecond);

void BM_BigIntegerPrint100000Digits(benchmark::State& state) {
    const Velorn::BigInteger value(kLongText);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.ToString());
}
BENCHMARK(BM_BigIntegerPrint100000Digits)->Unit(benchmark::kMillisecond);

void BM_BigIntegerPrint10000Digits(benchmark::State& state) {
    const Velorn::BigInteger value(kTenthText);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.ToString());
}
BENCHMARK(BM_BigIntegerPrint10000Digits)->Unit(benchmark::kMillisecond);

void BM_GmpPrint100000Digits(benchmark::State& state) {
    Mpz value(kLongText);
    for (auto _ : state) {
        std::string text(mpz_sizeinbase(value.value, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, value.value);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_GmpPrint100000Digits)->Unit(benchmark::kMillisecond);

// A long text is read and written in a time that grows less than with the square of its length:
// 100,000 digits in under 50 ms each way, and within a small multiple of GMP's time.
const bench_support::Aim kParseBudget = bench_support::Aim::Within("BM_BigIntegerParse100000Digits", 50e6);
const bench_support::Aim kPrintBudget = bench_support::Aim::Within("BM_BigIntegerPrint100000Digits", 50e6);
const bench_support::Aim kParseAim("BM_BigIntegerParse100000Digits", "BM_GmpParse100000Digits", 20);
const bench_support::Aim kPrintAim("BM_BigIntegerPrint100000Digits", "BM_GmpPrint100000Digits", 20);
// Ten times the digits cost well under the hundred times a quadratic conversion would.
const bench_support::Aim kParseGrowth("BM_BigIntegerParse100000Digits", "BM_BigIntegerParse10000Digits", 60);
const bench_support::Aim kPrintGrowth("BM_BigIntegerPrint100000Digits", "BM_BigIntegerPrint10000Digits", 60);

}  // namespace
