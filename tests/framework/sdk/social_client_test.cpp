// The social client stand-in: answers prepared on its own thread and run on the main thread,
// scripted answers, held and delayed answers, the session and the call record.
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/texture.h"
#include "engine/core/frame_loop.h"
#include "social_fixture.h"
#include "support/http_server.h"

using namespace platform;
using testing_support::StepUntil;

namespace {

// Drives SocialClient directly, without the adapter or the panels, on the fixture the panel tests
// share.
class SocialClientTest : public testing_support::SocialTest {
  protected:
    // Returns void because ASSERT_TRUE needs it. A failure leaves this helper only, and the
    // calling test goes on.
    static void StartClient() {
        SocialClient::Init(nullptr);
        ASSERT_TRUE(AnswerAll());
    }
};

}  // namespace

TEST_F(SocialClientTest, AnAnswerRunsOnTheMainThreadInALaterFrameWithItsBodyParsed) {
    StartClient();
    SocialScript::Answer("/me/friends", SocialAnswer::Ok(R"({"data":[{"id":"7"}]})"));
    std::thread::id ranOn;
    SocialResult got;
    SocialClient::API("/me/friends", SocialClient::HttpMethod::GET, [&](const SocialResult& r) {
        ranOn = std::this_thread::get_id();
        got = r;
    });
    // A default thread id stands for no thread, so equality here shows that the callback has not
    // run yet.
    EXPECT_EQ(ranOn, std::thread::id()) << "never inside the request";
    // The frames are stepped on the test's own thread, so the callback runs in here, while the
    // locals it captured by reference are still alive.
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(got.error.empty());
    EXPECT_EQ(got.resultDictionary["data"][0]["id"], "7");
    EXPECT_EQ(SocialScript::GraphPaths(), std::vector<std::string>{"/me/friends"});
}

TEST_F(SocialClientTest, EachRequestTakesTheNextScriptedAnswerAndTheLastOneRepeats) {
    StartClient();
    SocialScript::Answer("/me/scores", SocialAnswer::Failure("(#1) down"));
    SocialScript::Answer("/me/scores", SocialAnswer::Ok("{}"));
    std::vector<std::string> errors;
    // Three requests meet two answers: the first takes the failure, the second the success, and
    // the third the success again.
    for (int i = 0; i < 3; ++i) {
        SocialClient::API("/me/scores", SocialClient::HttpMethod::GET,
                          [&](const SocialResult& r) { errors.push_back(r.error); });
        ASSERT_TRUE(AnswerAll());
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"(#1) down", "", ""}));
    // A path without a script does not hang; it is answered with an error that names the path.
    SocialClient::API("/unknown", SocialClient::HttpMethod::GET,
                      [&](const SocialResult& r) { errors.push_back(r.error); });
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(errors.back(), "unscripted graph request: /unknown");
}

TEST_F(SocialClientTest, AHeldAnswerWaitsForTheReleaseAndADelayedOneForItsTime) {
    StartClient();
    SocialAnswer held = SocialAnswer::Ok();
    held.held = true;
    SocialAnswer late = SocialAnswer::Ok();
    late.delaySeconds = 0.5;
    SocialScript::Answer("/held", held);
    SocialScript::Answer("/late", late);
    std::vector<std::string> order;
    SocialClient::API("/held", SocialClient::HttpMethod::GET,
                      [&](const SocialResult&) { order.push_back("held"); });
    SocialClient::API("/late", SocialClient::HttpMethod::GET,
                      [&](const SocialResult&) { order.push_back("late"); });
    // Engine time reaches 0.4 seconds, short of the 0.5 of the delayed answer, so neither callback
    // may run yet.
    engine::Engine::StepSeconds(0.4f);
    // Long enough for the client's thread to have handed both over.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    engine::Engine::Step();
    EXPECT_TRUE(order.empty()) << "the delayed answer came early";
    // The wait ends at the first callback, so the order can be checked before the held answer is
    // released.
    ASSERT_TRUE(StepUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order, std::vector<std::string>{"late"});
    // A held answer is also counted as pending. The fixture's AnswerAll relies on this when it
    // waits for the two counts to be equal.
    EXPECT_EQ(SocialScript::heldCount(), 1u);
    EXPECT_EQ(SocialScript::pendingCount(), 1u);
    SocialScript::ReleaseHeld();
    ASSERT_TRUE(AnswerAll());
    // "/held" was asked for first but runs last: the release decides, not the order of the
    // requests.
    EXPECT_EQ(order, (std::vector<std::string>{"late", "held"}));
    EXPECT_EQ(SocialScript::pendingCount(), 0u);
}

TEST_F(SocialClientTest, LoginsSetTheUserWithTheGrantedPermissionsAndLogoutForgetsThem) {
    StartClient();
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs("42"));
    // The callback may be null; the session is set all the same.
    SocialClient::LogInWithReadPermissions({"public_profile"}, nullptr);
    ASSERT_TRUE(AnswerAll());
    ASSERT_TRUE(SocialClient::IsLoggedIn());
    SocialAnswer declined = SocialAnswer::LoggedInAs("42");
    // An empty list of granted permissions stands for a login that succeeds while the player
    // declines what was asked, so the token keeps public_profile alone. Left unset, as in the
    // login after it, the permissions asked for are granted and added to those already held.
    declined.granted = std::vector<std::string>{};
    SocialScript::Answer("Login", declined);
    SocialClient::LogInWithPublishPermissions({"publish_actions"}, nullptr);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(SocialClient::CurrentAccessToken()->permissions, std::vector<std::string>{"public_profile"});
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs("42"));
    SocialClient::LogInWithPublishPermissions({"publish_actions"}, nullptr);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(SocialClient::CurrentAccessToken()->permissions,
              (std::vector<std::string>{"public_profile", "publish_actions"}));
    EXPECT_EQ(SocialScript::CallsNamed("LogInWithPublishPermissions").back().Param("permissions"),
              "publish_actions");

    SocialScript::Answer("Login", SocialAnswer::Cancelled());
    SocialClient::LogInWithReadPermissions({"public_profile"}, nullptr);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(SocialClient::CurrentAccessToken()->userId, "42") << "a cancelled login changes nothing";
    // Takes effect at once: the session is gone without a frame being stepped.
    SocialClient::LogOut();
    EXPECT_FALSE(SocialClient::IsLoggedIn());
    EXPECT_FALSE(SocialClient::CurrentAccessToken());
}

TEST_F(SocialClientTest, BeforeTheStartThereIsNoUserAndRequestsFail) {
    // Stored before the start, this session stays invisible until the client has been started.
    SocialScript::SetSession({"42", {"public_profile"}});
    EXPECT_FALSE(SocialClient::IsLoggedIn());
    std::vector<std::string> errors;
    SocialClient::API("/me", SocialClient::HttpMethod::GET,
                      [&](const SocialResult& r) { errors.push_back(r.error); });
    SocialClient::LogInWithReadPermissions({"public_profile"},
                                           [&](const SocialResult& r) { errors.push_back(r.error); });
    ASSERT_TRUE(AnswerAll());
    // The graph request and the login both fail with the same error, delivered through their
    // callbacks.
    EXPECT_EQ(errors, (std::vector<std::string>(2, "the client is not started")));
    // A failed start leaves the client not started, and a later Init may still succeed; the answer
    // queued below serves that second attempt.
    SocialScript::Answer("Init", SocialAnswer::Failure("no network"));
    SocialClient::Init(nullptr);
    ASSERT_TRUE(AnswerAll());
    EXPECT_FALSE(SocialClient::IsInitialized());
    SocialScript::Answer("Init", SocialAnswer::Ok());
    StartClient();
    EXPECT_EQ(SocialClient::CurrentAccessToken()->userId, "42")
        << "the stored session is reported once started";
}

TEST_F(SocialClientTest, APictureAnswerArrivesDecoded) {
    StartClient();
    // Width and height differ, so a decoder that swapped them would be noticed.
    SocialScript::Answer("/me/picture", SocialAnswer::Picture(PngBytes(3, 2)));
    std::shared_ptr<engine::Texture> picture;
    SocialClient::API("/me/picture", SocialClient::HttpMethod::GET,
                      [&](const SocialResult& r) { picture = r.texture; });
    ASSERT_TRUE(AnswerAll());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
}

TEST_F(SocialClientTest, AResetDropsTheAnswersStillOnTheirWay) {
    StartClient();
    SocialScript::Answer("/me", SocialAnswer::Ok("{}"));
    // Shared and captured by value, so the flag stays valid for a callback however long the client
    // keeps it.
    auto called = std::make_shared<bool>(false);
    for (int i = 0; i < 20; ++i)
        SocialClient::API("/me", SocialClient::HttpMethod::GET,
                          [called](const SocialResult&) { *called = true; });
    testing_support::ResetEverything();
    // The condition is never met, so frames are stepped until the limit runs out, giving a
    // leftover answer the time to arrive. The result is ignored on purpose.
    StepUntil([] { return false; }, 0.1);
    EXPECT_FALSE(*called);
    EXPECT_EQ(SocialScript::pendingCount(), 0u);
    EXPECT_TRUE(SocialScript::calls().empty());
}
