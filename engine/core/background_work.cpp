/*
 * Counts the held tokens under one mutex: Begin adds one, Release takes one away and wakes the
 * waiters at zero, and WaitIdle sleeps until the count is zero or the limit passes.
 */
#include "engine/core/background_work.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex lock;
    std::condition_variable idle;
    int count = 0;
};

State& S() {
    // Never deleted, so a token released during static destruction still finds a live mutex.
    static State* state = new State();
    return *state;
}

}  // namespace

BackgroundWork::Token& BackgroundWork::Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        Release();
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

void BackgroundWork::Token::Release() {
    if (!held_) return;
    // Cleared first, so that a second Release, such as the destructor's after an explicit call,
    // does not lower the count again.
    held_ = false;
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (--s.count == 0) s.idle.notify_all();
}

BackgroundWork::Token BackgroundWork::Begin() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    ++s.count;
    Token token;
    token.held_ = true;
    return token;
}

int BackgroundWork::inFlight() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.count;
}

bool BackgroundWork::WaitIdle(double limitSeconds) {
    State& s = S();
    std::unique_lock<std::mutex> guard(s.lock);
    return s.idle.wait_for(guard, std::chrono::duration<double>(limitSeconds), [&] { return s.count == 0; });
}

}  // namespace engine
