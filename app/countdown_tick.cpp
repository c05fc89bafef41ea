/*
 * Walks two texts side by side, comparing digit runs as whole numbers and other characters one at
 * a time, and stops at the first difference that is not a clock step. Each index advances by its
 * own run's length, so "10" against "9" stays aligned.
 */
#include "app/countdown_tick.h"

#include <cstdint>

namespace app {

namespace {

// Longer digit runs are not clock readings; they must match exactly.
constexpr size_t kLongestReading = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t DigitsFrom(const std::string& s, size_t at) {
    size_t end = at;
    while (end < s.size() && IsDigit(s[end]))
        ++end;
    return end - at;
}

int64_t Value(const std::string& s, size_t at, size_t length) {
    int64_t v = 0;
    for (size_t i = at; i < at + length; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// From "1:00" to "0:59" the minutes differ by 1 and the seconds by 59 with a 0 on one side. A jump
// from 1 to 60 also differs by 59, but has no 0 and is refused.
bool ClockStep(int64_t a, int64_t b) {
    const int64_t d = a > b ? a - b : b - a;
    return d == 1 || (d == 59 && (a == 0 || b == 0));
}

}  // namespace

bool OnlyCountdownsTicked(const std::string& before, const std::string& after) {
    bool ticked = false;
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        const size_t a = DigitsFrom(before, i), b = DigitsFrom(after, j);
        if (a == 0 || b == 0) {
            if (before[i] != after[j]) return false;
            ++i;
            ++j;
            continue;
        }
        if (before.compare(i, a, after, j, b) != 0) {
            // A button's number ("[2]") is never a clock: another number means other buttons.
            const bool buttonNumber = i > 0 && before[i - 1] == '[';
            // The length tests come before Value, whose int64_t would overflow on a very long run.
            if (buttonNumber || a > kLongestReading || b > kLongestReading ||
                !ClockStep(Value(before, i, a), Value(after, j, b)))
                return false;
            ticked = true;
        }
        i += a;
        j += b;
    }
    return ticked && i == before.size() && j == after.size();
}

}  // namespace app
