/*
 * Turns each call into one SdkCallLog entry; the app key alone goes to a resettable string that
 * startedAppKey reads back, and is left out of the entry.
 */
#include "platform/analytics/talking_data_client.h"

#include "engine/core/resettable.h"

namespace platform {
namespace {

struct Tag {};
std::string& StartedKey() {
    return engine::Resettable<Tag, std::string>();
}

}  // namespace

void TalkingDataClient::SessionStarted(const std::string& appKey, const std::string& channelId) {
    StartedKey() = appKey;
    SdkCallLog::Add(BackEnd, "sessionStarted", "", {{"channelId", channelId}});
}

void TalkingDataClient::SetExceptionReportEnabled(bool enable) {
    SdkCallLog::Add(BackEnd, "setExceptionReportEnabled", "", {{"value", enable}});
}

void TalkingDataClient::OnEvent(const std::string& eventId, const std::optional<std::string>& eventLabel,
                                const std::optional<SdkParams>& parameters) {
    SdkParams params = SdkParams::object();
    // An absent label or parameter set leaves its key out, while an empty label is still written:
    // label "a" with {"x":1} gives {"label":"a","parameters":{"x":1}}.
    if (eventLabel) params["label"] = *eventLabel;
    if (parameters) params["parameters"] = *parameters;
    SdkCallLog::Add(BackEnd, "onEvent", eventId, std::move(params));
}

std::string TalkingDataClient::startedAppKey() {
    return StartedKey();
}

}  // namespace platform
