/*
 * Answers permission requests on the service's own thread from a table of prepared answers.
 * Request logs the list and posts the work; the posted callback looks up each answer, records
 * grants and calls back. One mutex guards the sets and maps, and it is not held while a receiver
 * runs.
 */
#include "platform/android/permissions.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/core/reset_hooks.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

struct State {
    std::mutex lock;
    std::set<std::string> granted;
    std::map<std::string, Permissions::Answer> answers;
    std::vector<std::vector<std::string>> requests;
    PlatformThread thread;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            // Answers still on their way never reach a later test.
            s->thread.Stop();
            // Taken after Stop, because the callbacks that Stop waits for need this lock
            // themselves.
            std::lock_guard lock(s->lock);
            s->granted.clear();
            s->answers.clear();
            s->requests.clear();
        });
        return s;
    }();
    return *state;
}

}  // namespace

bool Permissions::IsGranted(const std::string& permission) {
    std::lock_guard lock(S().lock);
    return S().granted.contains(permission);
}

void Permissions::Request(const std::vector<std::string>& permissions, Callback onGranted, Callback onDenied,
                          Callback onDeniedAndDontAskAgain) {
    {
        std::lock_guard lock(S().lock);
        S().requests.push_back(permissions);
    }
    // Captures copies, so the caller's list and callbacks may go before the answers arrive.
    S().thread.Post([=] {
        for (const std::string& permission : permissions) {
            Answer answer = Answer::Granted;
            {
                std::lock_guard lock(S().lock);
                // Answers are looked up at delivery, so a SetAnswer made after Request can still
                // count.
                auto it = S().answers.find(permission);
                if (it != S().answers.end()) answer = it->second;
                // Recorded before the callback, so a receiver that asks IsGranted gets true. A
                // later denial does not take the grant back.
                if (answer == Answer::Granted) S().granted.insert(permission);
            }
            const Callback& callback = answer == Answer::Granted  ? onGranted
                                       : answer == Answer::Denied ? onDenied
                                                                  : onDeniedAndDontAskAgain;
            if (callback) callback(permission);
        }
    });
}

void Permissions::SetAnswer(const std::string& permission, Answer answer) {
    std::lock_guard lock(S().lock);
    S().answers[permission] = answer;
}

std::vector<std::vector<std::string>> Permissions::requests() {
    std::lock_guard lock(S().lock);
    return S().requests;
}

void Permissions::WaitIdle() {
    S().thread.WaitIdle();
}

}  // namespace platform
