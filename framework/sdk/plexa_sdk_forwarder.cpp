/*
 * Hands each SDK call to whatever client target() returns, with the arguments unchanged; when
 * target() answers null the call is dropped without a log line. Two classes build on this and form
 * a chain: the manager's target is the API client, and that client's target is the platform client
 * from the factory. A report made on the manager therefore runs through the same method here twice
 * before it reaches the platform.
 */
#include "framework/sdk/i_plexa_sdk_client.h"

namespace PlexaSDK::Platforms {

// The API client uses this version as it is, while the manager overrides it, since it has to make
// its client before there is a target.
void PlexaSDKForwarder::Init(Velorn::PlexaSDKConfig* config) {
    if (IPlexaSDKClient* t = target()) t->Init(config);
}
void PlexaSDKForwarder::SetWhitelist(const std::vector<std::string>& evtNames) {
    if (IPlexaSDKClient* t = target()) t->SetWhitelist(evtNames);
}
void PlexaSDKForwarder::SetBlacklist(const std::vector<std::string>& evtNames) {
    if (IPlexaSDKClient* t = target()) t->SetBlacklist(evtNames);
}
void PlexaSDKForwarder::SetUserProperty(const std::string& key, const std::string& value) {
    if (IPlexaSDKClient* t = target()) t->SetUserProperty(key, value);
}
void PlexaSDKForwarder::SetUserAppId(const std::string& userAppId) {
    if (IPlexaSDKClient* t = target()) t->SetUserAppId(userAppId);
}
void PlexaSDKForwarder::ReportSignUpSuccess(const std::string& type) {
    if (IPlexaSDKClient* t = target()) t->ReportSignUpSuccess(type);
}
void PlexaSDKForwarder::ReportSignUpFailed(const std::string& type, const std::string& description) {
    if (IPlexaSDKClient* t = target()) t->ReportSignUpFailed(type, description);
}
void PlexaSDKForwarder::ReportLogInSuccess(const std::string& type) {
    if (IPlexaSDKClient* t = target()) t->ReportLogInSuccess(type);
}
void PlexaSDKForwarder::ReportLogInFailed(const std::string& type, const std::string& description) {
    if (IPlexaSDKClient* t = target()) t->ReportLogInFailed(type, description);
}
void PlexaSDKForwarder::ReportLogOutSuccess(const std::string& context) {
    if (IPlexaSDKClient* t = target()) t->ReportLogOutSuccess(context);
}
void PlexaSDKForwarder::ReportLogOutFailed(const std::string& description) {
    if (IPlexaSDKClient* t = target()) t->ReportLogOutFailed(description);
}
// Four strings in a row share one type, so swapped arguments would still compile; the order must
// stay id, type, description, value.
void PlexaSDKForwarder::ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                           const std::string& description, const std::string& value) {
    if (IPlexaSDKClient* t = target()) t->ReportUserADReward(itemId, itemType, description, value);
}
// The pointer is passed on without a check or a copy, so a null reaches the platform client as
// null.
void PlexaSDKForwarder::ReportCustomEvent(const std::string& eventName, const EventValues* eventValues) {
    if (IPlexaSDKClient* t = target()) t->ReportCustomEvent(eventName, eventValues);
}
void PlexaSDKForwarder::SetEventProperty(const std::string& key, const std::string& value) {
    if (IPlexaSDKClient* t = target()) t->SetEventProperty(key, value);
}
void PlexaSDKForwarder::RemoveEventProperty(const std::string& key) {
    if (IPlexaSDKClient* t = target()) t->RemoveEventProperty(key);
}

}  // namespace PlexaSDK::Platforms
