/*
 * Connects the game to the social client: login, player names, friends, rankings, scores, photos
 * and sharing. Init starts the client and subscribes to pause changes, so a resume goes through
 * the start path again. Requests for player data need a login, while sharing needs just a started
 * client. Answers arrive later in callbacks, which write names and scores into m_Mgr and, for the
 * player, photo and score requests, send an SDK event. Two time recorders note when friends and
 * rankings were last fetched; logging out resets them together with the stored data.
 */
#include "framework/sdk/social/dormant/facebook_social_adapter.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/io/url_fetch.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"
#include "framework/core/log/log.h"
#include "framework/resources/loading/res_factory.h"
#include "framework/sdk/social/dormant/fb_photo_res.h"
#include "platform/social/social_client.h"

namespace Velorn {
namespace {

using platform::SocialClient;
using platform::SocialResult;

void Announce(SDKEventID event, const engine::ObjectArray& args = {}) {
    EventSystem::S()->Send(event, args);
}

// A score as a 32-bit integer: a whole number in range, a fraction rounded to the nearest (ties
// to even) or a decimal text; nothing for anything else.
std::optional<int> ToInt32(const nlohmann::json& value) {
    std::optional<double> number;
    if (value.is_number_unsigned()) {
        // Tested ahead of is_number, which is true for unsigned values as well; the limit is
        // checked on the integer itself, before any conversion.
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        number = static_cast<double>(value.get<uint64_t>());
    } else if (value.is_number()) {
        // Under the default rounding mode 2.5 becomes 2, 3.5 becomes 4 and -7 stays -7.
        number = std::nearbyint(value.get<double>());
    } else if (value.is_string()) {
        // Text that does not parse leaves number empty. A very large value may lose digits as a
        // double, but it is then far outside the int range and is refused below.
        if (std::optional<int64_t> parsed = Helper::TryParseInt64(value.get_ref<const std::string&>()))
            number = static_cast<double>(*parsed);
    }
    // Written as a negated "in range" so that NaN, for which both comparisons are false, is
    // refused too. The test has to come before the cast, which is undefined for a value that int
    // cannot hold.
    if (!number ||
        !(*number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(*number);
}

// The array "data" of an answer's body; null when the body has none. The client has parsed the
// body already, off the main thread.
const nlohmann::json* DataArray(const SocialResult& result) {
    // The pointer handed back points into result, so it may be used only while that result lives;
    // the callers here finish with it inside their callback.
    const nlohmann::json& dictionary = result.resultDictionary;
    if (!dictionary.is_object()) return nullptr;
    auto data = dictionary.find("data");
    return data != dictionary.end() && data->is_array() ? &*data : nullptr;
}

}  // namespace

void FacebookSocialAdapter::Init() {
    InitFBSDK();
    // Subscribes once, so a repeated Init does not make a single resume run the handler twice.
    if (!m_PauseListener)
        m_PauseListener = Listen(EngineEventID::OnApplicationPauseChange,
                                 engine::Bind(this, &FacebookSocialAdapter::OnApplicationPauseChange));
    ResFactory::RegisterResCreate(FBPhotoRes::PREFIX_KEY, &FBPhotoRes::Allocate);
}

void FacebookSocialAdapter::InitFBSDK() {
    // With the client already up, the completion step runs directly; this is how a resume comes to
    // call ActivateApp again.
    if (SocialClient::IsInitialized()) {
        OnInitComplateDelegate();
        return;
    }
    Log::i("Init[Facebook Socail adapter]");
    // The callback holds a bare this, so the adapter has to outlive the client's start.
    SocialClient::Init([this] { OnInitComplateDelegate(); });
}

void FacebookSocialAdapter::OnInitComplateDelegate() {
    if (SocialClient::IsInitialized()) {
        m_SocialState = SocialState::Init;
        SocialClient::ActivateApp();
    } else {
        m_SocialState = SocialState::Error;
        Log::e("FaceBook SDK Init Failed");
    }
    // Comes after both branches because it overrides them: a session the client still holds lifts
    // the state to Logined without a new prompt.
    if (SocialClient::IsLoggedIn()) m_SocialState = SocialState::Logined;
}

void FacebookSocialAdapter::OnApplicationPauseChange(int key, const engine::ObjectArray& args) {
    const bool* paused = engine::ArgAs<bool>(args, 0);
    // Acts on a resume alone; a pause, or an event without a usable flag, changes nothing. A start
    // that failed earlier gets another try here.
    if (paused && !*paused) InitFBSDK();
}

bool FacebookSocialAdapter::havePublishActions() const {
    if (!SocialClient::IsLoggedIn()) return false;
    // Reads the permissions of the current token rather than m_SocialState, so the answer follows
    // what the token really grants.
    std::optional<platform::SocialAccessToken> token = SocialClient::CurrentAccessToken();
    if (!token) return false;
    for (const std::string& permission : token->permissions) {
        if (permission == "publish_actions") return true;
    }
    return false;
}

void FacebookSocialAdapter::PromptForLogin() {
    // The states are compared by their order, so the enum must keep Logined below
    // PublishPermission. A player who is already logged in gets no prompt here but still gets one
    // from PromptForPublishLogin.
    if (m_SocialState < SocialState::Logined) m_LoginCommand.Execute(false);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
    if (m_SocialState < SocialState::PublishPermission) m_LoginCommand.Execute(true);
}

void FacebookSocialAdapter::OnLoginWithReadPermissions() {
    m_SocialState = SocialState::Logined;
    RefreshPlayerInfo(selfUserID());
}

void FacebookSocialAdapter::OnLoginWithPublishPermission() {
    m_SocialState = SocialState::PublishPermission;
    RefreshPlayerInfo(selfUserID());
}

void FacebookSocialAdapter::LogOutSocialPlatform() {
    // A second logout stops here and sends no second event.
    if (!SocialClient::IsInitialized() || !isLoggedIn()) return;
    m_SocialState = SocialState::Init;
    SocialClient::LogOut();
    m_Mgr.ClearAllData();
    // Without the resets, the next account would be held back by the refresh times of the previous
    // one, although its data has just been cleared.
    m_RankDataTimeRecorder.Reset();
    m_FriendsDataTimeRecorder.Reset();
    // Sent last, so listeners find the state and the data already cleared.
    Announce(SDKEventID::OnFBLogoutEvent);
}

void FacebookSocialAdapter::RefreshPlayerInfo(const std::string& userID) {
    if (!isLoggedIn()) return;
    // The id is one path segment: whatever it holds cannot reach another graph path.
    std::string path =
        Format("/{0}?fields=first_name,last_name", engine::UrlFetch::EscapePathSegment(userID));
    // The id is captured by value, since the caller's string may be gone when the answer comes.
    SocialClient::API(path, SocialClient::HttpMethod::GET, [this, userID](const SocialResult& result) {
        bool ok = result.error.empty();
        // A failed request leaves the stored name as it was; the event goes out either way, with
        // ok telling the two apart.
        if (ok) m_Mgr.GetUserBase(userID, true)->userName = FullName(result.resultDictionary);
        Announce(SDKEventID::OnFBRefreshPlayerInfoEvent, {userID, ok});
    });
}

void FacebookSocialAdapter::RefreshFriends() {
    // Without a login the request is dropped and nothing is announced; the two refreshes below
    // behave the same way.
    if (isLoggedIn()) m_RefreshFriendsCommand.Execute();
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
    if (isLoggedIn()) m_RefreshRankScoreCommand.Execute(limit);
}

void FacebookSocialAdapter::RefreshSelfScore() {
    if (isLoggedIn()) m_RefreshSelfScoreCommand.Execute();
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
    if (!isLoggedIn()) return;
    SocialClient::API("/me/picture", SocialClient::HttpMethod::GET,
                      [this](const SocialResult& result) { ProfilePhotoCallback(result); });
}

void FacebookSocialAdapter::PostScore(int score) {
    if (!isLoggedIn()) return;
    if (FacebookUserInfoPtr self = selfUserInfo()) {
        // With 100 stored, a score of 90 ends here without an event, while 100 and 120 go on to be
        // posted.
        if (score < self->gameSocre) return;
        // The local ranking takes the score before the server has answered, and keeps it when the
        // permission is missing or the post fails.
        self->gameSocre = score;
        m_Mgr.SortGamerUserInfo();
    }
    if (!havePublishActions()) {
        Announce(SDKEventID::OnFBPostScoreEvent, {false});
        return;
    }
    SocialClient::API("/me/scores", SocialClient::HttpMethod::POST,
                      [this](const SocialResult& result) { OnPostScoreCallback(result); },
                      {{"score", std::to_string(score)}});
}

void FacebookSocialAdapter::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                                      const std::string& contentDescription, const std::string& photoURL,
                                      const ResultCallback& callback) {
    // On false, ClientStarted has already answered the callback, so returning at once keeps it to
    // a single answer.
    if (!ClientStarted(callback)) return;
    // The closure holds a copy of the callback and not the adapter, so a share can still be
    // answered after the adapter is gone.
    SocialClient::ShareLink(contentURL, contentTitle, contentDescription, photoURL,
                            [callback](const SocialResult& result) {
                                AnswerShare(result, "Share Context 2 FB Error:", callback);
                            });
}

void FacebookSocialAdapter::FeedShare(const std::string& toId, const std::string& link,
                                      const std::string& linkName, const std::string& linkCaption,
                                      const std::string& linkDescription, const std::string& picture,
                                      const std::string& mediaSource, const ResultCallback& callback) {
    if (!ClientStarted(callback)) return;
    SocialClient::FeedShare(toId, link, linkName, linkCaption, linkDescription, picture, mediaSource,
                            [callback](const SocialResult& result) {
                                AnswerShare(result, "FeedShare Context 2 FB Error:", callback);
                            });
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, const std::string& title,
                                           const std::string& data, const ResultCallback& callBack) {
    if (!ClientStarted(callBack)) return;
    // AppRequest takes the data before the title, the reverse of this method's own order; both are
    // text, so a mix-up would compile.
    SocialClient::AppRequest(message, data, title, [callBack](const SocialResult& result) {
        AnswerShare(result, "RequestFriends2 FB Error:", callBack);
    });
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, const ResultCallback& callBack) {
    if (!ClientStarted(callBack)) return;
    // The short form passes no data and no title, as absent values rather than empty texts.
    SocialClient::AppRequest(message, std::nullopt, std::nullopt, [callBack](const SocialResult& result) {
        AnswerShare(result, "RequestFriends2 FB Error:", callBack);
    });
}

bool FacebookSocialAdapter::ClientStarted(const ResultCallback& callback) {
    if (SocialClient::IsInitialized()) return true;
    // The refusal is reported on the spot, before the share method returns, unlike an answer from
    // the client.
    if (callback) callback(false);
    return false;
}

void FacebookSocialAdapter::AnswerShare(const SocialResult& result, const char* errorPrefix,
                                        const ResultCallback& callback) {
    bool ok = result.error.empty();
    // The error text goes to the log alone; the caller learns just success or failure, and may
    // pass an empty callback if it needs neither.
    if (!ok) Log::e("{0}{1}", errorPrefix, result.error);
    if (callback) callback(ok);
}

void FacebookSocialAdapter::OnRefreshFriendsCallback(const SocialResult& result) {
    // Noted before the body is looked at, so an answer without data also counts as a refresh; the
    // ranking below notes its time only once it has data.
    m_FriendsDataTimeRecorder.RecordRefreshTime();
    const nlohmann::json* data = DataArray(result);
    if (!data) return;
    // Walks from the last entry to the first: for three entries i is 2, 1, 0, and an empty array
    // ends at once. The decrement sits in the test because i is unsigned and could never fall
    // below zero. If an id occurs twice, the entry nearer the front is written last and stays.
    for (size_t i = data->size(); i-- > 0;) {
        const nlohmann::json& entry = (*data)[i];
        std::string id = GetStringSafety(entry, "id");
        // An entry without a text id cannot be matched to a player and is passed over.
        if (!id.empty()) m_Mgr.GetUserBase(id, true)->userName = FullName(entry);
    }
}

void FacebookSocialAdapter::OnRefreshScoreCallBack(const SocialResult& result) {
    const nlohmann::json* data = DataArray(result);
    // An answer without the array leaves the stored ranking and its refresh time untouched, so the
    // next refresh is not held back by it.
    if (!data) return;
    m_RankDataTimeRecorder.RecordRefreshTime();
    for (size_t i = data->size(); i-- > 0;) {
        const nlohmann::json& entry = (*data)[i];
        if (!entry.is_object()) continue;
        auto user = entry.find("user");
        if (user == entry.end()) continue;
        std::string id = GetStringSafety(*user, "id");
        if (id.empty()) continue;
        auto score = entry.find("score");
        // A missing score and an unreadable one both end up as no value and share the branch
        // below.
        std::optional<int> value = score == entry.end() ? std::nullopt : ToInt32(*score);
        // An entry without a usable score says nothing about the ranking; the others still count.
        if (!value) {
            Log::w("A ranking entry without a whole score is left out");
            continue;
        }
        // Looked up only after the score has proved usable, so a bad entry leaves the stored
        // players alone.
        FacebookUserInfoPtr info = m_Mgr.GetUserBase(id, true);
        // The server's score replaces the local one even when it is lower, unlike in PostScore.
        info->gameSocre = *value;
        info->userName = GetStringSafety(*user, "name");
    }
    // Done once after the loop, when the scores are final, instead of after each entry.
    m_Mgr.RebuildGamerUserInfoList();
}

void FacebookSocialAdapter::ProfilePhotoCallback(const SocialResult& result) {
    // Each of the three outcomes sends one event. The texture is passed only with true, so a
    // listener has to check the first argument before it reads the second.
    if (!result.error.empty()) {
        Log::e("Retrieve Profile Photo Error{0}", result.error);
        Announce(SDKEventID::OnFBRetrievePhoto, {false});
    } else if (!result.texture) {
        Log::e("Retrieve Profile Photo Null");
        Announce(SDKEventID::OnFBRetrievePhoto, {false});
    } else {
        Announce(SDKEventID::OnFBRetrievePhoto, {true, result.texture});
    }
}

void FacebookSocialAdapter::OnPostScoreCallback(const SocialResult& result) {
    // Together with the early false in PostScore, this gives one event for each score that gets
    // past the check against the stored one.
    if (result.error.empty()) {
        Announce(SDKEventID::OnFBPostScoreEvent, {true});
        return;
    }
    Log::e("The Post Score Error{0}", result.error);
    Announce(SDKEventID::OnFBPostScoreEvent, {false});
}

std::string FacebookSocialAdapter::GetStringSafety(const nlohmann::json& dictionary, const std::string& key) {
    if (!dictionary.is_object()) return {};
    auto it = dictionary.find(key);
    // A value of another type counts as missing: an id sent as the number 42 gives an empty text,
    // and the callers then skip that entry.
    if (it == dictionary.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

std::string FacebookSocialAdapter::FullName(const nlohmann::json& user) {
    // A missing part counts as empty, so one part alone still makes a name, and the result is
    // empty when both are missing.
    return GetStringSafety(user, "first_name") + GetStringSafety(user, "last_name");
}

}  // namespace Velorn
