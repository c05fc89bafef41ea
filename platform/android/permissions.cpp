#include "platform/android/permissions.h"

#include <map>
#include <set>

#include "engine/core/main_thread_queue.h"
#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    std::set<std::string> granted;
    std::map<std::string, Permissions::Answer> answers;
    std::vector<std::vector<std::string>> requests;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

}  // namespace

bool Permissions::IsGranted(const std::string& permission) {
    return S().granted.contains(permission);
}

void Permissions::Request(const std::vector<std::string>& permissions, Callback onGranted, Callback onDenied,
                          Callback onDeniedAndDontAskAgain) {
    S().requests.push_back(permissions);
    // A test reset empties the queue, so answers never reach a later test.
    engine::MainThreadQueue::Post([=] {
        for (const std::string& permission : permissions) {
            auto it = S().answers.find(permission);
            Answer answer = it == S().answers.end() ? Answer::Granted : it->second;
            if (answer == Answer::Granted) S().granted.insert(permission);
            const Callback& callback = answer == Answer::Granted  ? onGranted
                                       : answer == Answer::Denied ? onDenied
                                                                  : onDeniedAndDontAskAgain;
            if (callback) callback(permission);
        }
    });
}

void Permissions::SetAnswer(const std::string& permission, Answer answer) {
    S().answers[permission] = answer;
}

const std::vector<std::vector<std::string>>& Permissions::requests() {
    return S().requests;
}

}  // namespace platform
