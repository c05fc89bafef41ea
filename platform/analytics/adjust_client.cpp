/*
 * Turns attribution calls into entries of the shared call log and sends nothing itself. The one
 * state is the token given to start, which also decides whether getAdid has an id to return;
 * tracking does not check it.
 */
#include "platform/analytics/adjust_client.h"

#include "engine/io/system_info.h"

#include "engine/core/resettable.h"

namespace platform {
namespace {

struct Tag {};
std::string& StartedToken() {
    return engine::Resettable<Tag, std::string>();
}

// A default SdkParams is JSON null, so the log tells a text that was not given from a real one.
SdkParams TextOrNull(const std::string& text) {
    return text.empty() ? SdkParams() : SdkParams(text);
}

}  // namespace

void AdjustClient::start(const std::string& appToken, Environment environment) {
    StartedToken() = appToken;
    SdkCallLog::Add(BackEnd, "start", "",
                    {{"environment", environment == Environment::Sandbox ? "sandbox" : "production"}});
}

void AdjustClient::addSessionCallbackParameter(const std::string& key, const std::string& value) {
    SdkCallLog::Add(BackEnd, "addSessionCallbackParameter", "", {{key, value}});
}

void AdjustClient::trackEvent(const AdjustEvent& event) {
    SdkParams params = SdkParams::object();
    // A key added twice keeps its last value: a=1 then a=2 logs a=2.
    for (const auto& [key, value] : event.callbackParameters)
        params[key] = value;
    SdkCallLog::Add(BackEnd, "trackEvent", event.token, std::move(params));
}

void AdjustClient::trackAdRevenue(const AdjustAdRevenue& r) {
    SdkCallLog::Add(BackEnd, "trackAdRevenue", r.source,
                    {{"source", TextOrNull(r.source)},
                     {"revenue", r.revenue},
                     {"currency", r.currency},
                     {"network", TextOrNull(r.adRevenueNetwork)},
                     {"unit", TextOrNull(r.adRevenueUnit)},
                     {"placement", TextOrNull(r.adRevenuePlacement)}});
}

std::string AdjustClient::startedAppToken() {
    return StartedToken();
}

std::string AdjustClient::getAdid() {
    // An empty token counts as not started, so starting with one still yields no id.
    return StartedToken().empty() ? std::string() : "adid-" + engine::SystemInfo::deviceUniqueIdentifier();
}

}  // namespace platform
