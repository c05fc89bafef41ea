/*
 * Logs app events and purchases and imitates a start that finishes later: Init queues a
 * main-thread task, and IsInitialized turns true once that has run. Logging does not depend on it.
 */
#include "platform/analytics/facebook_client.h"

#include "engine/core/main_thread_queue.h"
#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    bool initialized = false;
    bool initializing = false;
};
struct Tag {};
State& S() {
    return engine::Resettable<Tag, State>();
}

}  // namespace

bool FacebookClient::IsInitialized() {
    return S().initialized;
}

void FacebookClient::Init() {
    SdkCallLog::Add(BackEnd, "init", "");
    // The call is logged each time, but a second Init during or after the start queues nothing.
    if (S().initialized || S().initializing) return;
    S().initializing = true;
    // A test reset empties the queue, so a pending start never reaches a later test.
    engine::MainThreadQueue::Post([] {
        // Both flags change in one task, so main-thread code never sees them both set.
        S().initializing = false;
        S().initialized = true;
    });
}

void FacebookClient::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                 const SdkParams& parameters) {
    SdkParams params = parameters.is_null() ? SdkParams::object() : parameters;
    // A missing value is logged as null, which keeps it apart from a given 0.
    SdkCallLog::Add(BackEnd, "logAppEvent", logEvent,
                    {{"valueToSum", valueToSum ? SdkParams(static_cast<double>(*valueToSum)) : SdkParams()},
                     {"parameters", std::move(params)}});
}

void FacebookClient::LogPurchase(float logPurchase, const std::string& currency,
                                 const SdkParams& parameters) {
    // Null parameters become an empty object, as in LogAppEvent.
    SdkParams params = parameters.is_null() ? SdkParams::object() : parameters;
    SdkCallLog::Add(BackEnd, "logPurchase", "",
                    {{"amount", static_cast<double>(logPurchase)},
                     {"currency", currency},
                     {"parameters", std::move(params)}});
}

}  // namespace platform
