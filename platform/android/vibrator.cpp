/*
 * Records vibration requests in two lists: calls takes each request of whatever kind, durations
 * just the timed ones. After vibrate(50) and cancel(), history() holds 50 alone while calls()
 * holds two entries.
 */
#include "platform/android/vibrator.h"

#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    std::vector<int64_t> durations;
    std::vector<Vibrator::Call> calls;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

}  // namespace

void Vibrator::vibrate(int64_t milliseconds) {
    S().durations.push_back(milliseconds);
    S().calls.push_back({Call::Kind::Duration, milliseconds, {}, -1});
}

void Vibrator::vibrate() {
    // The zero and -1 are fillers; Kind tells which fields count.
    S().calls.push_back({Call::Kind::Default, 0, {}, -1});
}

void Vibrator::vibrate(const std::vector<int64_t>& pattern, int repeat) {
    S().calls.push_back({Call::Kind::Pattern, 0, pattern, repeat});
}

void Vibrator::cancel() {
    S().calls.push_back({Call::Kind::Cancel, 0, {}, -1});
}

const std::vector<int64_t>& Vibrator::history() {
    return S().durations;
}

const std::vector<Vibrator::Call>& Vibrator::calls() {
    return S().calls;
}

}  // namespace platform
