/*
 * Keeps one process-wide list of calls behind a mutex and, while a file is open, mirrors each new
 * entry to it as a JSON line. Add writes the file and the list under one lock, so both have the
 * same order. A reset empties the list but leaves the file open.
 */
#include "platform/analytics/sdk_call_log.h"

#include <fstream>
#include <mutex>

#include "engine/core/reset_hooks.h"

namespace platform {
namespace {

struct State {
    std::mutex lock;
    std::vector<SdkCall> calls;
    std::ofstream file;
};

State& S() {
    // Allocated once and not deleted, so calls made during static destruction still find it.
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            std::lock_guard lock(s->lock);
            s->calls.clear();
        });
        return s;
    }();
    return *state;
}

}  // namespace

void SdkCallLog::Add(std::string backEnd, std::string call, std::string event, SdkParams params) {
    State& s = S();
    SdkCall entry{std::move(backEnd), std::move(call), std::move(event), std::move(params)};
    std::lock_guard lock(s.lock);
    // Written before entry is moved into the list, since the move would leave its strings
    // unspecified.
    if (s.file.is_open()) s.file << JsonLine(entry) << '\n' << std::flush;
    s.calls.push_back(std::move(entry));
}

std::vector<SdkCall> SdkCallLog::Calls() {
    State& s = S();
    std::lock_guard lock(s.lock);
    return s.calls;
}

std::vector<SdkCall> SdkCallLog::Calls(const std::string& backEnd) {
    std::vector<SdkCall> out;
    // Works on the copy that Calls() returned, so moving entries out leaves the log intact.
    for (SdkCall& c : Calls()) {
        if (c.backEnd == backEnd) out.push_back(std::move(c));
    }
    return out;
}

void SdkCallLog::Clear() {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.calls.clear();
}

std::string SdkCallLog::JsonLine(const SdkCall& call) {
    SdkParams line = SdkParams::object();
    line["backEnd"] = call.backEnd;
    line["call"] = call.call;
    line["event"] = call.event;
    // Add's default params are null; the line shows them as {}.
    line["params"] = call.params.is_null() ? SdkParams::object() : call.params;
    // Texts from outside may hold bytes that are not UTF-8; they are replaced, never fatal.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool SdkCallLog::OpenFile(const std::string& path) {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.file.close();
    // close() on a stream that was not open sets failbit, which is removed here before the new
    // open.
    s.file.clear();
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void SdkCallLog::CloseFile() {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.file.close();
}

}  // namespace platform
