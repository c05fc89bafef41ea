/*
 * Records analytics calls in SdkCallLog and keeps a little resettable state beside it: the start
 * flag, the app id and the pending timers. TimeEvent stores a start time under the event's name,
 * and the next Track of that name turns it into a duration. Calls are recorded whether or not
 * StartThinkingAnalytics has run.
 */
#include "platform/analytics/thinking_data_client.h"

#include <map>

#include "engine/core/resettable.h"
#include "engine/core/time.h"
#include "engine/io/system_info.h"

namespace platform {
namespace {

struct State {
    bool started = false;
    std::string appId;
    std::map<std::string, double> timedEvents;
};
struct Tag {};
State& S() {
    return engine::Resettable<Tag, State>();
}

}  // namespace

void ThinkingDataClient::StartThinkingAnalytics(const std::string& appId, const std::string& serverUrl) {
    S().started = true;
    S().appId = appId;
    SdkCallLog::Add(BackEnd, "start", "", {{"serverUrl", serverUrl}});
}

void ThinkingDataClient::EnableAutoTrack(int events) {
    // The mask is recorded as one number: APP_START | APP_INSTALL gives 33.
    SdkCallLog::Add(BackEnd, "enableAutoTrack", "", {{"events", events}});
}

void ThinkingDataClient::Track(const std::string& eventName, const SdkParams& properties) {
    SdkParams sent = properties.is_null() ? SdkParams::object() : properties;
    auto timed = S().timedEvents.find(eventName);
    if (timed != S().timedEvents.end()) {
        // A timer serves one Track: timed at 10.0 and tracked at 12.5, the event gets 2.5, and a
        // second Track gets no #duration.
        sent["#duration"] = engine::Time::realtimeSinceStartupAsDouble() - timed->second;
        S().timedEvents.erase(timed);
    }
    SdkCallLog::Add(BackEnd, "track", eventName, std::move(sent));
}

void ThinkingDataClient::TimeEvent(const std::string& eventName) {
    // Timing the same name again restarts its timer.
    S().timedEvents[eventName] = engine::Time::realtimeSinceStartupAsDouble();
    SdkCallLog::Add(BackEnd, "timeEvent", eventName);
}

void ThinkingDataClient::UserSet(const SdkParams& properties) {
    SdkCallLog::Add(BackEnd, "userSet", "", properties);
}

void ThinkingDataClient::UserSetOnce(const SdkParams& properties) {
    SdkCallLog::Add(BackEnd, "userSetOnce", "", properties);
}

std::string ThinkingDataClient::GetDeviceId() {
    return "td-device-" + engine::SystemInfo::deviceUniqueIdentifier();
}

std::string ThinkingDataClient::GetDistinctId() {
    return "td-distinct-" + engine::SystemInfo::deviceUniqueIdentifier();
}

bool ThinkingDataClient::isStarted() {
    return S().started;
}

std::string ThinkingDataClient::startedAppId() {
    return S().appId;
}

}  // namespace platform
