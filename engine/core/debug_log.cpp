/*
 * Writes a line to standard error when its severity passes the console threshold, then hands it to
 * the registered listeners. All of this rests on one process-wide state: a mutex guards the
 * listener list and the id counter, while the threshold is atomic and changes without the lock.
 * Listeners run with the mutex held, so a slow one holds up other threads that log.
 */
#include "engine/core/debug_log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/exceptions.h"

namespace engine {
namespace {

struct LogState {
    // Recursive because a listener runs under this lock and may itself log, add or remove
    // listeners; on the same thread a plain mutex would deadlock.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextId = 0;
    std::atomic<Debug::ConsoleLevel> console{Debug::ConsoleLevel::Info};
};

// Built on first use, so code that logs during the static initialisation of another source file
// finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

Debug::ConsoleLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            return Debug::ConsoleLevel::Error;
        case LogType::Warning:
            return Debug::ConsoleLevel::Warning;
        case LogType::Log:
            return Debug::ConsoleLevel::Info;
    }
    return Debug::ConsoleLevel::Info;
}

const char* PrefixOf(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error: ";
        case LogType::Assert:
            return "assert: ";
        case LogType::Exception:
            return "exception: ";
        case LogType::Warning:
            return "warning: ";
        case LogType::Log:
            return "";
    }
    return "";
}

}  // namespace

void Debug::LogException(const std::exception& e) {
    Write(LogType::Exception, DescribeException(e));
}

void Debug::LogException(const std::exception_ptr& thrown) {
    Write(LogType::Exception, DescribeException(thrown));
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Smaller values are more severe: with the threshold at Warning (2), an error (1) and a
    // warning (2) print and a plain line (3) does not.
    if (LevelOf(type) <= s.console.load(std::memory_order_relaxed)) {
        // A string_view need not end in a null byte, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", PrefixOf(type), static_cast<int>(message.size()), message.data());
    }
    if (s.listeners.empty()) return;
    std::string text(message), stack(stackTrace);
    // A listener may add or remove listeners; work on a copy of the list.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners)
        listener(text, stack, type);
}

int Debug::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1, and ResetListeners does not rewind the counter, so an id from before a reset
    // does not match a later listener.
    s.listeners.emplace_back(++s.nextId, std::move(listener));
    return s.nextId;
}

void Debug::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetConsoleLevel(ConsoleLevel level) {
    State().console.store(level, std::memory_order_relaxed);
}

// The match is exact and case-sensitive: "Error" is unknown text, which gives Info and sets *ok to
// false.
Debug::ConsoleLevel Debug::ParseConsoleLevel(std::string_view text, bool* ok) {
    if (ok) *ok = true;
    if (text == "none") return ConsoleLevel::None;
    if (text == "error") return ConsoleLevel::Error;
    if (text == "warning") return ConsoleLevel::Warning;
    if (text == "info") return ConsoleLevel::Info;
    if (ok) *ok = false;
    return ConsoleLevel::Info;
}

void Debug::ResetListeners() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
}

}  // namespace engine
