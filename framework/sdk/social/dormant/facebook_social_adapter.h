// FacebookSocialAdapter: the social login. It starts the social network's client, logs in with
// read or publish permission and out, asks the network for the player's profile, the friends
// list, the app's score ranking, the player's own score and photo, posts the player's score,
// shares links and feeds and sends app requests. Every outcome is announced on the event bus under
// an SDKEventID key. Data requests go through commands that ignore a new run while their previous
// one awaits its answer; the ranking and the friends list carry minimum refresh intervals of 300
// and 1200 seconds. The user records the answers fill live in its FacebookUserInfoMgr.
// A plain singleton, started by whoever wants the feature (Init, once); main thread only, where
// the client answers.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/events/run.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/social/dormant/data_refresh_time_recorder.h"
#include "framework/sdk/social/dormant/facebook_user_info_mgr.h"
#include "framework/sdk/social/dormant/social_state.h"

namespace platform {
struct SocialResult;
}

namespace Velorn {

class FacebookSocialAdapter : public TSingleton<FacebookSocialAdapter> {
  public:
    static inline std::vector<std::string> readPermissions{"public_profile"};
    static inline std::vector<std::string> publishPermissions{"publish_actions"};
    using ResultCallback = Run<bool>;

    // A request that runs once at a time: asked again while its answer is awaited, it does nothing.
    class FBCommand {
      public:
        enum class ExecuteState { Idle = 0, Execute = 1 };
        virtual ~FBCommand() = default;

        // The client is started and no answer is awaited.
        bool isExecuteAble() const;
        ExecuteState state() const { return m_State; }
        int executeTime() const { return m_ExecuteTime; }

      protected:
        void OnExecuteBegin();
        void OnExecuteFinish();
        // A graph GET whose answer, when it has no error, goes to `handler`; then `event` is sent
        // with whether it had none.
        void ExecuteGraph(const std::string& path, SDKEventID event,
                          void (FacebookSocialAdapter::*handler)(const platform::SocialResult&));

      private:
        int m_ExecuteTime = 0;
        ExecuteState m_State = ExecuteState::Idle;
    };

    class FBLoginCommand : public FBCommand {
      public:
        void Execute(bool publishPermissions);

      private:
        void OnLoginAnswer(bool publishPermissions, const platform::SocialResult& result);
    };
    class FBRefreshFriendsCommand : public FBCommand {
      public:
        void Execute();
    };
    class FBRefreshRankScoreCommand : public FBCommand {
      public:
        void Execute(int limit);
    };
    class FBRefreshSelfScoreCommand : public FBCommand {
      public:
        void Execute();
    };

    // Starts the client, follows the application's pauses and registers the "FBPhoto:" resources.
    void Init();
    void InitFBSDK();
    void OnInitComplateDelegate();
    // args[0]: paused; a resume works the state out from the client again.
    void OnApplicationPauseChange(int key, const engine::ObjectArray& args);

    SocialState socialState() const { return m_SocialState; }
    bool isLoggedIn() const { return m_SocialState >= SocialState::Logined; }
    bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
    // The client has a logged-in user whose token carries "publish_actions".
    bool havePublishActions() const;
    bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
    bool isFriendsDataNeedRefresh() const { return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh(); }
    // The current access token's user id; "" without a token.
    std::string selfUserID() const { return FacebookUserInfoMgr::userID(); }
    FacebookUserInfoPtr selfUserInfo() const { return m_Mgr.GetUserBase(selfUserID()); }
    FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
    const FacebookUserInfoMgr::UserList& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
    const FacebookUserInfoMgr::UserList& allGamerUserInfoList() const { return m_Mgr.gamerUserInfoList(); }

    void PromptForLogin();
    void PromptForPublishLogin();
    void OnLoginWithReadPermissions();
    void OnLoginWithPublishPermission();
    void LogOutSocialPlatform();

    // These need a login; without one they do nothing and send nothing.
    void RefreshPlayerInfo(const std::string& userID);
    void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
    void RefreshFriends();
    void RefreshRankScore(int limit);
    void RefreshSelfScore();
    void RetrieveProfilePhoto();
    void PostScore(int score);

    // Without a started client the callback (when given) hears false and nothing is sent.
    void ShareLink(const std::string& contentURL, const std::string& contentTitle,
                   const std::string& contentDescription, const std::string& photoURL,
                   const ResultCallback& callback);
    void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& linkDescription,
                   const std::string& picture, const std::string& mediaSource,
                   const ResultCallback& callback);
    void RequestFriends(const std::string& message, const std::string& title, const std::string& data,
                        const ResultCallback& callBack);
    void RequestFriends(const std::string& message, const ResultCallback& callBack);

    void OnRefreshFriendsCallback(const platform::SocialResult& result);
    void OnRefreshScoreCallBack(const platform::SocialResult& result);
    void ProfilePhotoCallback(const platform::SocialResult& result);
    void OnPostScoreCallback(const platform::SocialResult& result);

    // The key's text value; "" when it is missing or no text.
    static std::string GetStringSafety(const nlohmann::json& dictionary, const std::string& key);

    const FBLoginCommand& loginCommand() const { return m_LoginCommand; }
    const FBRefreshRankScoreCommand& rankScoreCommand() const { return m_RefreshRankScoreCommand; }

  private:
    // "first_name" followed directly by "last_name".
    static std::string FullName(const nlohmann::json& user);
    // Whether the client is started; when not, the callback (when given) hears false.
    static bool ClientStarted(const ResultCallback& callback);
    // The callback (when given) hears whether the answer had no error; an error is logged after
    // `errorPrefix`.
    static void AnswerShare(const platform::SocialResult& result, const char* errorPrefix,
                            const ResultCallback& callback);

    FBRefreshSelfScoreCommand m_RefreshSelfScoreCommand;
    FBRefreshRankScoreCommand m_RefreshRankScoreCommand;
    FBRefreshFriendsCommand m_RefreshFriendsCommand;
    FBLoginCommand m_LoginCommand;
    DataRefreshTimeRecorder m_RankDataTimeRecorder{300};
    DataRefreshTimeRecorder m_FriendsDataTimeRecorder{1200};
    FacebookUserInfoMgr m_Mgr;
    SocialState m_SocialState = SocialState::UnInit;
    // Ends with this object, so that no pause change reaches it once it is gone.
    engine::Connection m_PauseListener;
};

}  // namespace Velorn
