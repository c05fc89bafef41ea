// The social login adapter: start-up and the state it reads from the client, logins and logout,
// the data commands and their throttles, the answers that fill the user records, score posts,
// the photo, shares and app requests.
#include <gtest/gtest.h>

#include "engine/assets/texture.h"
#include "engine/core/frame_loop.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/resources/loading/res_factory.h"
#include "social_fixture.h"

using namespace Velorn;
using platform::SocialAnswer;
using platform::SocialScript;
using testing_support::SocialTest;

namespace {

// Adds short forms for scripted answers, graph paths, pauses and user lists to the social fixture.
// An answer is scripted under a key, either an operation such as Login or a graph path, before the
// adapter asks; AnswerAll then lets the pending answers arrive, and state and events are checked
// after that.
class FacebookSocialAdapterTest : public SocialTest {
  protected:
    static void Answer(const std::string& key, const std::string& body) {
        SocialScript::Answer(key, SocialAnswer::Ok(body));
    }
    // A held answer stays pending until ReleaseHeld, which keeps the adapter's command in its
    // executing state.
    static SocialAnswer Held(SocialAnswer answer) {
        answer.held = true;
        return answer;
    }
    // Expects an id that is already percent-encoded, since the result is compared with the path
    // the client received.
    static std::string ProfilePath(const std::string& encodedId) {
        return "/" + encodedId + "?fields=first_name,last_name";
    }
    static void Pause(bool paused) {
        EventSystem::S()->Send(EngineEventID::OnApplicationPauseChange, {paused});
    }
    // Writes a record as name:score#rank. A user without a score shows as -1 and rank 0, for
    // example "Eve:-1#0".
    static std::vector<std::string> Names(const FacebookUserInfoMgr::UserList& list) {
        std::vector<std::string> names;
        for (const auto& info : list)
            names.push_back(info->userName + ":" + std::to_string(info->gameSocre) + "#" +
                            std::to_string(info->rank));
        return names;
    }
};

}  // namespace

TEST_F(FacebookSocialAdapterTest, StartingReadsTheStateFromTheClient) {
    struct Case {
        const char* name;
        bool starts;
        bool storedSession;
        SocialState state;
    };
    for (const Case& c : {Case{"started", true, false, SocialState::Init},
                          Case{"fails to start", false, false, SocialState::Error},
                          Case{"a stored session", true, true, SocialState::Logined}}) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so state, scripts and log are reset to give each a fresh
        // adapter.
        testing_support::ResetEverything();
        log().Clear();
        SocialScript::Answer("Init", c.starts ? SocialAnswer::Ok() : SocialAnswer::Failure("no network"));
        // Set before the start, because the adapter reads the session when the client has started
        // and then goes straight to Logined.
        if (c.storedSession) SocialScript::SetSession({"42", {"public_profile"}});
        EXPECT_EQ(Adapter()->socialState(), SocialState::UnInit);
        Start();
        EXPECT_EQ(Adapter()->socialState(), c.state);
        // The app is reported as active only after a successful start.
        EXPECT_EQ(SocialScript::CallsNamed("ActivateApp").size(), c.starts ? 1u : 0u);
        EXPECT_EQ(log().Contains(engine::LogType::Error, "FaceBook SDK Init Failed"), !c.starts);
        EXPECT_EQ(Adapter()->selfUserID(), c.storedSession ? "42" : "");
        EXPECT_TRUE(log().Contains("Init[Facebook Socail adapter]"));
    }
    // The key for profile photos is registered with the resource factory along the way.
    auto keys = ResFactory::registeredKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "FBPhoto:"), keys.end());
}

TEST_F(FacebookSocialAdapterTest, AnAdapterThatIsGoneDoesNotRestartTheClientOnAResume) {
    auto gone = std::make_unique<FacebookSocialAdapter>();
    gone->Init();
    // The adapter is destroyed after Init, so its pause listener must go with it; a listener left
    // behind would run on a dead object.
    gone.reset();
    // Counted after the adapter is gone, so only a reaction to the pause or resume can raise it.
    const size_t calls = SocialScript::calls().size();
    Pause(true);
    Pause(false);
    EXPECT_EQ(SocialScript::calls().size(), calls);
}

TEST_F(FacebookSocialAdapterTest, AReadLoginLogsInAndAsksForThePlayersProfile) {
    Start();
    // Scripted before the login, because a successful login asks for the profile by itself.
    Answer(ProfilePath("42"), R"({"first_name":"Anna","last_name":"Lee","id":"42"})");
    LogIn("42");
    EXPECT_EQ(Adapter()->socialState(), SocialState::Logined);
    EXPECT_EQ(events.Flags(SDKEventID::OnFBLoginEvent), std::vector<bool>{true});
    EXPECT_EQ(SocialScript::CallsNamed("LogInWithReadPermissions").at(0).Param("permissions"),
              "public_profile");
    EXPECT_EQ(SocialScript::GraphPaths(), std::vector<std::string>{ProfilePath("42")});
    ASSERT_NE(Adapter()->selfUserInfo(), nullptr);
    // First and last name are joined without a space.
    EXPECT_EQ(Adapter()->selfUserInfo()->userName, "AnnaLee");
    auto profile = events.Of(SDKEventID::OnFBRefreshPlayerInfoEvent);
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(engine::ArgOr<std::string>(profile[0], 0, ""), "42");
    EXPECT_TRUE(engine::ArgOr(profile[0], 1, false));
}

TEST_F(FacebookSocialAdapterTest, AFailedProfileAnswerCreatesNoRecordAndSaysFalse) {
    StartLoggedIn("42");
    SocialScript::Answer(ProfilePath("42"), SocialAnswer::Failure("(#100) gone"));
    Adapter()->RefreshSelfPlayerInfo();
    ASSERT_TRUE(AnswerAll());
    // The record is created from a good answer only, so callers must expect null even while logged
    // in.
    EXPECT_EQ(Adapter()->selfUserInfo(), nullptr);
    // The fallback is true, so an event that lacks its second argument fails the check as well.
    EXPECT_FALSE(engine::ArgOr(events.Of(SDKEventID::OnFBRefreshPlayerInfoEvent).at(0), 1, true));
}

TEST_F(FacebookSocialAdapterTest, AFailedLoginLogsWhyAndLeavesTheStateAsItWas) {
    struct Case {
        const char* name;
        bool publish;
        SocialAnswer answer;
        const char* line;
    };
    for (const Case& c :
         {Case{"read, error", false, SocialAnswer::Failure("(#190) expired"), "#Facebook Not Logged In"},
          Case{"read, cancelled", false, SocialAnswer::Cancelled(), "#Facebook Not Logged In"},
          Case{"publish, error", true, SocialAnswer::Failure("(#190) expired"),
               "#Facebook Not Logged In with public permission."}}) {
        SCOPED_TRACE(c.name);
        testing_support::ResetEverything();
        log().Clear();
        // A new collector has to listen again after the reset, which also clears the flags of the
        // previous case.
        events = testing_support::SocialEvents{};
        events.Listen();
        Start();
        SocialScript::Answer("Login", c.answer);
        if (c.publish) {
            Adapter()->PromptForPublishLogin();
        } else {
            Adapter()->PromptForLogin();
        }
        ASSERT_TRUE(AnswerAll());
        EXPECT_EQ(Adapter()->socialState(), SocialState::Init);
        EXPECT_EQ(events.Flags(SDKEventID::OnFBLoginEvent), std::vector<bool>{false});
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.line));
        // A cancelled login carries no error text, so its case checks that none was logged. The
        // log is cleared per case for this reason.
        EXPECT_EQ(log().Contains(engine::LogType::Error, "(#190) expired"), !c.answer.error.empty());
        // The profile is requested after a success only.
        EXPECT_TRUE(SocialScript::GraphPaths().empty());
    }
}

TEST_F(FacebookSocialAdapterTest, ACancelledPublishLoginIsNoSuccessWhileTheReadLoginHolds) {
    StartLoggedIn("42");
    SocialScript::Answer("Login", SocialAnswer::Cancelled());
    Adapter()->PromptForPublishLogin();
    ASSERT_TRUE(AnswerAll());
    // The read login is still valid, so success cannot be judged from the session alone: the
    // cancelled answer must report false while the state stays Logined.
    EXPECT_EQ(events.Flags(SDKEventID::OnFBLoginEvent), std::vector<bool>{false});
    EXPECT_EQ(Adapter()->socialState(), SocialState::Logined);
}

TEST_F(FacebookSocialAdapterTest, APublishLoginReadsAsAReadLoginAfterAResume) {
    Start();
    LogIn("42");
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs("42"));
    Adapter()->PromptForPublishLogin();
    ASSERT_TRUE(AnswerAll());
    ASSERT_EQ(Adapter()->socialState(), SocialState::PublishPermission);
    EXPECT_TRUE(Adapter()->havePublishActions());
    Pause(true);
    EXPECT_EQ(Adapter()->socialState(), SocialState::PublishPermission);
    // A resume reads the state anew from the client, which knows logged in or not, so
    // PublishPermission falls back to Logined. The pause itself changes nothing. Code that needs
    // the permission has to ask havePublishActions, which looks at the token.
    Pause(false);
    EXPECT_EQ(Adapter()->socialState(), SocialState::Logined);
    EXPECT_TRUE(Adapter()->havePublishActions()) << "the token still carries the permission";
    EXPECT_EQ(SocialScript::CallsNamed("Init").size(), 1u) << "a started client is not started again";
}

TEST_F(FacebookSocialAdapterTest, ALoginAskedWhileTheLastIsUnansweredSendsNothing) {
    Start();
    // Holding the answer keeps the first login open while the next two are asked.
    SocialScript::Answer("Login", Held(SocialAnswer::LoggedInAs("42")));
    Adapter()->PromptForLogin();
    Adapter()->PromptForLogin();
    // Read and publish logins share one command, so the publish login is blocked by the open read
    // login too.
    Adapter()->PromptForPublishLogin();
    EXPECT_EQ(SocialScript::calls().size(), 3u) << "Init, ActivateApp and one login";
    EXPECT_EQ(Adapter()->loginCommand().state(), FacebookSocialAdapter::FBCommand::ExecuteState::Execute);
    SocialScript::ReleaseHeld();
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(events.Flags(SDKEventID::OnFBLoginEvent), std::vector<bool>{true});
    // Refused attempts are not counted as executions.
    EXPECT_EQ(Adapter()->loginCommand().executeTime(), 1);
    // The command is free again, but the state is already Logined, so a read login has nothing to
    // do.
    Adapter()->PromptForLogin();
    EXPECT_EQ(SocialScript::CallsNamed("LogInWithReadPermissions").size(), 1u) << "already logged in";
}

TEST_F(FacebookSocialAdapterTest, NothingThatNeedsALoginIsSentWithoutOne) {
    Start();
    Adapter()->RefreshPlayerInfo("7");
    Adapter()->RefreshSelfPlayerInfo();
    Adapter()->RefreshFriends();
    Adapter()->RefreshRankScore(30);
    Adapter()->RefreshSelfScore();
    Adapter()->RetrieveProfilePhoto();
    Adapter()->PostScore(10);
    Adapter()->LogOutSocialPlatform();
    ASSERT_TRUE(AnswerAll());
    EXPECT_TRUE(SocialScript::GraphPaths().empty());
    EXPECT_TRUE(SocialScript::CallsNamed("LogOut").empty());
    // The refused calls are silent: they do not send an event with false either, so a caller gets
    // no answer to wait for.
    for (int id = 2000002; id <= 2000009; ++id)
        EXPECT_EQ(events.Count(static_cast<SDKEventID>(id)), 0u) << id;
    // Without a login no refresh is due, which keeps callers from asking in vain.
    EXPECT_FALSE(Adapter()->isRankDataNeedRefresh());
    EXPECT_FALSE(Adapter()->isFriendsDataNeedRefresh());
}

TEST_F(FacebookSocialAdapterTest, AUserIdIsOneSegmentOfTheGraphPath) {
    StartLoggedIn("42");
    // Slashes, question marks, equals signs, spaces and hashes are percent-encoded. The id ".."
    // has its dots encoded too, since as a segment of its own it would mean the parent path;
    // inside "1%2F..%2Fapp" the dots are harmless and stay. The three requests go out together, as
    // profile requests do not block one another.
    for (const std::string& id :
         {std::string("1/../app/scores?x=1"), std::string(".."), std::string("a b#c")})
        Adapter()->RefreshPlayerInfo(id);
    EXPECT_EQ(SocialScript::GraphPaths(),
              (std::vector<std::string>{ProfilePath("1%2F..%2Fapp%2Fscores%3Fx%3D1"), ProfilePath("%2E%2E"),
                                        ProfilePath("a%20b%23c")}));
    ASSERT_TRUE(AnswerAll());
}

TEST_F(FacebookSocialAdapterTest, ARankingAnswerFillsTheRankedListAndHoldsTheRankingForThreeHundredSeconds) {
    StartLoggedIn("1");
    EXPECT_TRUE(Adapter()->isRankDataNeedRefresh());
    // The user with id 2 appears twice, and the later entry with score 5 is ignored. The rest are
    // ranked by falling score: 90, 50, 0.
    Answer(RankPath(30),
           ScoresJson({{"1", "Ada", 50}, {"2", "Bo", 90}, {"3", "Cy", 0}, {"2", "Bo again", 5}}));
    Adapter()->RefreshRankScore(30);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(events.Flags(SDKEventID::OnFBRefreshRankScoreEvent), std::vector<bool>{true});
    EXPECT_EQ(Names(Adapter()->allGamerUserInfoList()),
              (std::vector<std::string>{"Bo:90#1", "Ada:50#2", "Cy:0#3"}))
        << "an id given twice keeps its first entry";
    EXPECT_FALSE(Adapter()->isRankDataNeedRefresh());
    // The interval runs from the answer: at 299 seconds it still holds, at 300.5 the ranking is
    // due again.
    engine::Engine::StepSeconds(299);
    EXPECT_FALSE(Adapter()->isRankDataNeedRefresh());
    engine::Engine::StepSeconds(1.5f);
    EXPECT_TRUE(Adapter()->isRankDataNeedRefresh());
}

TEST_F(FacebookSocialAdapterTest, ARankingAskedWhileTheLastIsUnansweredSendsNoRequest) {
    StartLoggedIn("1");
    SocialScript::Answer(RankPath(30), Held(SocialAnswer::Ok(ScoresJson({{"1", "Ada", 5}}))));
    Adapter()->RefreshRankScore(30);
    // The limit makes no difference: a ranking for 10 users is blocked while the one for 30 is
    // open, and it is dropped, not queued.
    Adapter()->RefreshRankScore(10);
    EXPECT_EQ(SocialScript::GraphPaths(), std::vector<std::string>{RankPath(30)});
    SocialScript::ReleaseHeld();
    ASSERT_TRUE(AnswerAll());
    Adapter()->RefreshRankScore(10);
    EXPECT_EQ(SocialScript::GraphPaths().back(), RankPath(10));
    ASSERT_TRUE(AnswerAll());
}

TEST_F(FacebookSocialAdapterTest, ARankingAnswerWithoutDataChangesNothingAndStillSaysTrue) {
    StartLoggedIn("1");
    // Valid JSON without a data list. The event says true because the request succeeded, yet no
    // record is made and the interval does not start, so the ranking stays due.
    Answer(RankPath(30), R"({"paging":{}})");
    Adapter()->RefreshRankScore(30);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(events.Flags(SDKEventID::OnFBRefreshRankScoreEvent), std::vector<bool>{true});
    EXPECT_TRUE(Adapter()->allUserInfoList().empty());
    EXPECT_TRUE(Adapter()->isRankDataNeedRefresh());
    SocialScript::Answer(RankPath(30), SocialAnswer::Failure("(#4) limit"));
    Adapter()->RefreshRankScore(30);
    ASSERT_TRUE(AnswerAll());
    // The collector keeps earlier flags, so the failed request adds its false behind the first
    // true.
    EXPECT_EQ(events.Flags(SDKEventID::OnFBRefreshRankScoreEvent), (std::vector<bool>{true, false}));
    EXPECT_TRUE(Adapter()->isRankDataNeedRefresh());
}

TEST_F(FacebookSocialAdapterTest, TheOwnScoreAnswerRestartsTheRankingInterval) {
    StartLoggedIn("1");
    Answer("/me/scores", ScoresJson({{"1", "Ada", 12}}));
    Adapter()->RefreshSelfScore();
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(events.Flags(SDKEventID::OnFBRefreshSelfScoreEvent), std::vector<bool>{true});
    // The own score and the ranking share one interval, so this answer delays the next ranking
    // although no other player was loaded.
    EXPECT_FALSE(Adapter()->isRankDataNeedRefresh());
    EXPECT_EQ(Adapter()->selfUserInfo()->gameSocre, 12);
    // The only scored user takes the first rank.
    EXPECT_EQ(Adapter()->selfUserInfo()->rank, 1);
}

TEST_F(FacebookSocialAdapterTest, RankingEntriesWithoutAWholeScoreAreLeftOut) {
    StartLoggedIn("1");
    // The text "17" is read as a number and 2.5 is cut to 2. Dropped are "lots", 1e12, which does
    // not fit an int, the entry whose user has no id, and the one without a user.
    Answer(RankPath(30), R"({"data":[{"score":"17","user":{"id":"1","name":"Ada"}},
        {"score":"lots","user":{"id":"2","name":"Bo"}},{"score":1e12,"user":{"id":"3","name":"Cy"}},
        {"score":2.5,"user":{"id":"4","name":"Di"}},{"score":3,"user":{"name":"no id"}},{"score":4}]})");
    Adapter()->RefreshRankScore(30);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(Names(Adapter()->allGamerUserInfoList()), (std::vector<std::string>{"Ada:17#1", "Di:2#2"}));
    // A dropped entry leaves no record in the full list either, not merely no rank.
    EXPECT_EQ(Adapter()->allUserInfoList().size(), 2u);
}

TEST_F(FacebookSocialAdapterTest, AFriendsAnswerNamesTheFriendsAndHoldsTheListForTwentyMinutes) {
    StartLoggedIn("1");
    Answer("/me/friends?fields=first_name,last_name",
           R"({"data":[{"id":"5","first_name":"Eve"},{"id":"","first_name":"Nobody"},
                       {"id":"6","first_name":"Fay","last_name":"Go"}]})");
    Adapter()->RefreshFriends();
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(events.Flags(SDKEventID::OnFBRefreshFriendEvent), std::vector<bool>{true});
    // The list is filled from the back, so Fay comes before Eve; without scores this order is not
    // sorted.
    EXPECT_EQ(Names(Adapter()->allUserInfoList()), (std::vector<std::string>{"FayGo:-1#0", "Eve:-1#0"}))
        << "made from the last entry to the first";
    EXPECT_TRUE(Adapter()->allGamerUserInfoList().empty()) << "friends without a score are not ranked";
    // The limit is 1200 seconds: 1199 is inside it, 1200.5 is past it.
    engine::Engine::StepSeconds(1199);
    EXPECT_FALSE(Adapter()->isFriendsDataNeedRefresh());
    engine::Engine::StepSeconds(1.5f);
    EXPECT_TRUE(Adapter()->isFriendsDataNeedRefresh());
}

TEST_F(FacebookSocialAdapterTest, AFriendsAnswerWithoutAListStillCountsAsARefresh) {
    StartLoggedIn("1");
    Answer("/me/friends?fields=first_name,last_name", "not json");
    Adapter()->RefreshFriends();
    ASSERT_TRUE(AnswerAll());
    // Unlike a ranking without data, an unreadable friends answer does start the interval, so the
    // next attempt waits the full twenty minutes.
    EXPECT_FALSE(Adapter()->isFriendsDataNeedRefresh());
    EXPECT_TRUE(Adapter()->allUserInfoList().empty());
}

TEST_F(FacebookSocialAdapterTest, LogoutForgetsTheRecordsAndMakesBothRefreshesDue) {
    StartLoggedIn("1");
    Answer(RankPath(30), ScoresJson({{"1", "Ada", 5}}));
    // An empty list is enough to start the friends interval, so both intervals are running before
    // the logout.
    Answer("/me/friends?fields=first_name,last_name", R"({"data":[]})");
    Adapter()->RefreshRankScore(30);
    Adapter()->RefreshFriends();
    ASSERT_TRUE(AnswerAll());
    Adapter()->LogOutSocialPlatform();
    EXPECT_EQ(Adapter()->socialState(), SocialState::Init);
    EXPECT_EQ(SocialScript::CallsNamed("LogOut").size(), 1u);
    EXPECT_EQ(events.Count(SDKEventID::OnFBLogoutEvent), 1u);
    // The logout event carries no arguments, so a listener must not read a flag from it.
    EXPECT_TRUE(events.Of(SDKEventID::OnFBLogoutEvent)[0].empty());
    EXPECT_EQ(Adapter()->fbUserInfoMgr().GetUserBase("1"), nullptr);
    // The records are forgotten at once, but the ranked list is a separate one and still holds the
    // old entry after the logout.
    EXPECT_EQ(Adapter()->allGamerUserInfoList().size(), 1u) << "kept until the next rebuild";
    // Both questions answer false without a login, so only a new login can show that the intervals
    // were reset.
    LogIn("1");
    EXPECT_TRUE(Adapter()->isRankDataNeedRefresh());
    EXPECT_TRUE(Adapter()->isFriendsDataNeedRefresh());
}

TEST_F(FacebookSocialAdapterTest, APostedScoreBelowTheKnownOneIsNotSent) {
    // Posting needs publish_actions in the token; without it the call would fail before the score
    // is compared.
    StartLoggedIn("1", {"public_profile", "publish_actions"});
    Answer(RankPath(30), ScoresJson({{"1", "Ada", 50}, {"2", "Bo", 60}}));
    Adapter()->RefreshRankScore(30);
    ASSERT_TRUE(AnswerAll());
    // 49 is below the known 50, so the post is dropped without a request and without an event; the
    // one path counted below is the ranking.
    Adapter()->PostScore(49);
    ASSERT_TRUE(AnswerAll());
    EXPECT_TRUE(events.Flags(SDKEventID::OnFBPostScoreEvent).empty());
    EXPECT_EQ(SocialScript::GraphPaths().size(), 1u);

    Answer("/me/scores", "{}");
    Adapter()->PostScore(70);
    // Checked before the answer arrives: the own record takes the new score at once, and the list
    // is ranked again, moving Ada from 50 and second place to 70 and first.
    EXPECT_EQ(Names(Adapter()->allGamerUserInfoList()), (std::vector<std::string>{"Ada:70#1", "Bo:60#2"}));
    ASSERT_TRUE(AnswerAll());
    platform::SocialCall post = SocialScript::CallsNamed("API").back();
    EXPECT_EQ(post.Param("path"), "/me/scores");
    EXPECT_EQ(post.Param("method"), "POST");
    EXPECT_EQ(post.Param("score"), "70");
    EXPECT_EQ(events.Flags(SDKEventID::OnFBPostScoreEvent), std::vector<bool>{true});

    SocialScript::Answer("/me/scores", SocialAnswer::Failure("(#200) denied"));
    // A score equal to the known one is still sent; only a lower one is held back.
    Adapter()->PostScore(70);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(events.Flags(SDKEventID::OnFBPostScoreEvent), (std::vector<bool>{true, false}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The Post Score Error(#200) denied"));
}

TEST_F(FacebookSocialAdapterTest, APostedScoreWithoutPublishPermissionFailsAtOnce) {
    StartLoggedIn("1");
    Adapter()->PostScore(5);
    // The failure is reported inside the call, with no answer to wait for, in contrast to the
    // silent refusal without a login.
    EXPECT_EQ(events.Flags(SDKEventID::OnFBPostScoreEvent), std::vector<bool>{false});
    EXPECT_TRUE(SocialScript::GraphPaths().empty());
}

TEST_F(FacebookSocialAdapterTest, TheProfilePhotoAnswerComesWithThePictureOrFalse) {
    StartLoggedIn("1");
    // Answers scripted under the same key are used up in order, one for each request of the loop.
    SocialScript::Answer("/me/picture", SocialAnswer::Picture(PngBytes(4, 4)));
    SocialScript::Answer("/me/picture", SocialAnswer::Ok("{}"));
    SocialScript::Answer("/me/picture", SocialAnswer::Failure("(#2) busy"));
    for (int i = 0; i < 3; ++i) {
        Adapter()->RetrieveProfilePhoto();
        ASSERT_TRUE(AnswerAll());
    }
    auto answers = events.Of(SDKEventID::OnFBRetrievePhoto);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(engine::ArgOr(answers[0], 0, false));
    auto picture = engine::ArgOr<std::shared_ptr<engine::Texture>>(answers[0], 1, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 4);
    // Without a picture the event has the flag alone, so a listener must check it before reading
    // the texture. A successful answer that holds no picture counts as a failure.
    EXPECT_EQ(answers[1].size(), 1u);
    EXPECT_FALSE(engine::ArgOr(answers[1], 0, true));
    EXPECT_EQ(answers[2].size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Retrieve Profile Photo Null"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Retrieve Profile Photo Error(#2) busy"));
}

TEST_F(FacebookSocialAdapterTest, SharesAndRequestsAnswerTheirCallbackWithWhetherTheyWent) {
    using Send = std::function<void(const FacebookSocialAdapter::ResultCallback&)>;
    struct Case {
        const char* key;
        const char* prefix;
        Send send;
    };
    // The cases are built once but the adapter is replaced for each of them, so the lambdas
    // capture this pointer by reference and it is set anew after every reset.
    FacebookSocialAdapter* a = nullptr;
    std::vector<Case> cases{
        {"ShareLink", "Share Context 2 FB Error:",
         [&a](auto& cb) {
             a->ShareLink("https://example.org/l", "T", "D", "https://example.org/p.png", cb);
         }},
        {"FeedShare", "FeedShare Context 2 FB Error:",
         [&a](auto& cb) { a->FeedShare("7", "https://example.org/l", "N", "C", "D", "P", "M", cb); }},
        {"AppRequest",
         "RequestFriends2 FB Error:", [&a](auto& cb) { a->RequestFriends("Play!", "Title", "d1", cb); }},
        {"AppRequest", "RequestFriends2 FB Error:", [&a](auto& cb) { a->RequestFriends("Play!", cb); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        testing_support::ResetEverything();
        a = Adapter();
        std::vector<bool> heard;
        FacebookSocialAdapter::ResultCallback cb([&](bool ok) { heard.push_back(ok); });
        c.send(cb);
        // Before the client has started, the callback hears false within the call and nothing is
        // sent.
        EXPECT_EQ(heard, std::vector<bool>{false}) << "the client has not started";
        EXPECT_TRUE(SocialScript::CallsNamed(c.key).empty());
        Start();
        // The first send below uses this success, the second one the failure.
        SocialScript::Answer(c.key, SocialAnswer::Ok());
        SocialScript::Answer(c.key, SocialAnswer::Failure("(#9) no"));
        c.send(cb);
        ASSERT_TRUE(AnswerAll());
        c.send(cb);
        // An empty callback is allowed: the request still goes out, which makes the third call
        // counted below, and nobody hears its answer.
        c.send(nullptr);
        ASSERT_TRUE(AnswerAll());
        EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
        EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string(c.prefix) + "(#9) no"));
        EXPECT_EQ(SocialScript::CallsNamed(c.key).size(), 3u);
    }
    // The last case uses the short form of RequestFriends, and the reset before it removed the
    // calls of the others.
    platform::SocialCall request = SocialScript::CallsNamed("AppRequest").front();
    EXPECT_EQ(request.params.size(), 1u) << "the message alone";
}

TEST_F(FacebookSocialAdapterTest, SharesPassTheirPartsToTheClient) {
    Start();
    // Link, title, description and photo keep their order on the way to the client.
    Adapter()->ShareLink("https://example.org/l", "Title", "Desc", "https://example.org/p.png", nullptr);
    Adapter()->RequestFriends("Play!", "Invite", "level=3", nullptr);
    ASSERT_TRUE(AnswerAll());
    platform::SocialCall share = SocialScript::CallsNamed("ShareLink").at(0);
    EXPECT_EQ(share.params,
              (std::vector<std::pair<std::string, std::string>>{{"contentURL", "https://example.org/l"},
                                                                {"contentTitle", "Title"},
                                                                {"contentDescription", "Desc"},
                                                                {"photoURL", "https://example.org/p.png"}}));
    platform::SocialCall request = SocialScript::CallsNamed("AppRequest").at(0);
    // The client lists the data before the title, although RequestFriends takes the title first.
    EXPECT_EQ(request.params, (std::vector<std::pair<std::string, std::string>>{
                                  {"message", "Play!"}, {"data", "level=3"}, {"title", "Invite"}}));
}

// Needs no fixture, because the function is static and works on the given JSON alone.
TEST(FacebookSocialAdapterText, GetStringSafetyAnswersTextValuesOnly) {
    nlohmann::json d = {{"name", "Ada"}, {"n", 5}, {"empty", ""}};
    EXPECT_EQ(FacebookSocialAdapter::GetStringSafety(d, "name"), "Ada");
    // A number is not turned into text; it answers like a missing key.
    EXPECT_EQ(FacebookSocialAdapter::GetStringSafety(d, "n"), "");
    EXPECT_EQ(FacebookSocialAdapter::GetStringSafety(d, "missing"), "");
    // Looking up a name in a JSON array would throw in the library, so the function has to check
    // for an object first.
    EXPECT_EQ(FacebookSocialAdapter::GetStringSafety(nlohmann::json::array(), "name"), "");
}
