/*
 * Hands tokens and messages to the registered handlers on the service's thread. DeliverToken and
 * DeliverMessage both go through Deliver, which differs just in the handler field it is pointed
 * at.
 */
#include "platform/firebase/cloud_messaging.h"

#include <mutex>

#include "engine/core/reset_hooks.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

struct State {
    std::mutex lock;
    CloudMessaging::Handler onToken, onMessage;
    PlatformThread thread;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            // Stop comes before the lock, since pending deliveries take that lock.
            s->thread.Stop();
            std::lock_guard lock(s->lock);
            s->onToken = nullptr;
            s->onMessage = nullptr;
        });
        return s;
    }();
    return *state;
}

void Deliver(CloudMessaging::Handler State::*which, const std::string& text) {
    S().thread.Post([which, text] {
        CloudMessaging::Handler handler;
        {
            std::lock_guard lock(S().lock);
            // The handler is read at delivery, so one set after the post still hears the text;
            // with none set, the text is dropped. Calling the copy outside the lock lets a handler
            // call SetHandlers.
            handler = S().*which;
        }
        if (handler) handler(text);
    });
}

}  // namespace

void CloudMessaging::SetHandlers(Handler onTokenReceived, Handler onMessageReceived) {
    std::lock_guard lock(S().lock);
    S().onToken = std::move(onTokenReceived);
    S().onMessage = std::move(onMessageReceived);
}

void CloudMessaging::DeliverToken(const std::string& token) {
    Deliver(&State::onToken, token);
}

void CloudMessaging::DeliverMessage(const std::string& from) {
    Deliver(&State::onMessage, from);
}

void CloudMessaging::WaitIdle() {
    S().thread.WaitIdle();
}

}  // namespace platform
