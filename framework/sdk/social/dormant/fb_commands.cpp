// The adapter's commands: one request at a time each, their answers back on the adapter.
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "platform/social/social_client.h"

namespace Velorn {

using platform::SocialClient;
using platform::SocialResult;

bool FacebookSocialAdapter::FBCommand::isExecuteAble() const {
    return SocialClient::IsInitialized() && m_State == ExecuteState::Idle;
}

void FacebookSocialAdapter::FBCommand::OnExecuteBegin() {
    ++m_ExecuteTime;
    m_State = ExecuteState::Execute;
}

void FacebookSocialAdapter::FBCommand::OnExecuteFinish() {
    m_State = ExecuteState::Idle;
}

void FacebookSocialAdapter::FBCommand::ExecuteGraph(
    const std::string& path, SDKEventID event, void (FacebookSocialAdapter::*handler)(const SocialResult&)) {
    if (!isExecuteAble()) return;
    OnExecuteBegin();
    SocialClient::API(path, SocialClient::HttpMethod::GET,
                      [this, event, handler](const SocialResult& result) {
                          OnExecuteFinish();
                          bool ok = result.error.empty();
                          if (ok) (FacebookSocialAdapter::S()->*handler)(result);
                          EventSystem::S()->Send(event, {ok});
                      });
}

void FacebookSocialAdapter::FBLoginCommand::Execute(bool publishPermissions) {
    if (!isExecuteAble()) return;
    OnExecuteBegin();
    auto answer = [this, publishPermissions](const SocialResult& result) {
        OnLoginAnswer(publishPermissions, result);
    };
    if (publishPermissions) {
        SocialClient::LogInWithPublishPermissions(FacebookSocialAdapter::publishPermissions, answer);
    } else {
        SocialClient::LogInWithReadPermissions(FacebookSocialAdapter::readPermissions, answer);
    }
}

void FacebookSocialAdapter::FBLoginCommand::OnLoginAnswer(bool publishPermissions,
                                                          const SocialResult& result) {
    OnExecuteFinish();
    // A login that failed or was cancelled is no success, even while an earlier login still holds.
    bool succeeded = result.error.empty() && !result.cancelled && SocialClient::IsLoggedIn();
    if (succeeded) {
        FacebookSocialAdapter* adapter = FacebookSocialAdapter::S();
        if (publishPermissions) {
            adapter->OnLoginWithPublishPermission();
        } else {
            adapter->OnLoginWithReadPermissions();
        }
        EventSystem::S()->Send(SDKEventID::OnFBLoginEvent, {true});
        return;
    }
    if (!result.error.empty()) Log::e("{0}", result.error);
    Log::e(publishPermissions ? "#Facebook Not Logged In with public permission."
                              : "#Facebook Not Logged In");
    EventSystem::S()->Send(SDKEventID::OnFBLoginEvent, {false});
}

void FacebookSocialAdapter::FBRefreshFriendsCommand::Execute() {
    ExecuteGraph("/me/friends?fields=first_name,last_name", SDKEventID::OnFBRefreshFriendEvent,
                 &FacebookSocialAdapter::OnRefreshFriendsCallback);
}

void FacebookSocialAdapter::FBRefreshRankScoreCommand::Execute(int limit) {
    ExecuteGraph(Format("/app/scores?fields=score,user.limit({0})", limit),
                 SDKEventID::OnFBRefreshRankScoreEvent, &FacebookSocialAdapter::OnRefreshScoreCallBack);
}

void FacebookSocialAdapter::FBRefreshSelfScoreCommand::Execute() {
    ExecuteGraph("/me/scores", SDKEventID::OnFBRefreshSelfScoreEvent,
                 &FacebookSocialAdapter::OnRefreshScoreCallBack);
}

}  // namespace Velorn
