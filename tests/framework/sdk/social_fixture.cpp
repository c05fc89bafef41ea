/*
 * Gives the social tests a recorded event history and short ways to bring the client into a known
 * state. Answers are scripted in SocialScript first, then the adapter is called, then AnswerAll
 * steps frames until nothing but held answers is left. The builders at the end make the ranking
 * answers, paths and pictures that the scripts use.
 */
#include "social_fixture.h"

#include "engine/render/png_encoder.h"
#include "engine/render/rgba_image.h"
#include "framework/core/events/event_system.h"
#include "support/http_server.h"

namespace testing_support {

using platform::SocialAnswer;
using platform::SocialScript;
using Velorn::SDKEventID;

// Covers every id from the first constant to the last, both included, so it relies on their order
// in the enum. The handlers capture this, so the object must outlive their registration.
void SocialEvents::Listen() {
    for (int id = static_cast<int>(SDKEventID::OnFBRefreshPlayerInfoEvent);
         id <= static_cast<int>(SDKEventID::OnFBRetrievePhoto); ++id) {
        Velorn::EventSystem::S()->Register(
            id, Velorn::OnEvent(
                    [this](int key, const engine::ObjectArray& args) { m_Heard[key].push_back(args); }));
    }
}

std::vector<engine::ObjectArray> SocialEvents::Of(SDKEventID id) const {
    auto it = m_Heard.find(static_cast<int>(id));
    return it == m_Heard.end() ? std::vector<engine::ObjectArray>{} : it->second;
}

std::vector<bool> SocialEvents::Flags(SDKEventID id) const {
    std::vector<bool> flags;
    for (const engine::ObjectArray& args : Of(id))
        flags.push_back(engine::ArgOr(args, 0, false));
    return flags;
}

void SocialTest::SetUp() {
    PanelTest::SetUp();
    events.Listen();
}

bool SocialTest::AnswerAll() {
    // Held answers stay pending, so equal counts mean that nothing else is on its way.
    return StepUntil([] { return SocialScript::pendingCount() == SocialScript::heldCount(); });
}

void SocialTest::Start() {
    Adapter()->Init();
    ASSERT_TRUE(AnswerAll());
}

void SocialTest::StartLoggedIn(const std::string& userId, const std::vector<std::string>& permissions) {
    // The session has to be stored before Init, which reports it as the current user without a
    // login call.
    SocialScript::SetSession({userId, permissions});
    Start();
}

void SocialTest::LogIn(const std::string& userId) {
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs(userId));
    Adapter()->PromptForLogin();
    ASSERT_TRUE(AnswerAll());
}

std::string SocialTest::ScoresJson(const std::vector<Entry>& entries) {
    // Made an array explicitly, so that no entries give an empty list and not null. Ada with 70
    // becomes {"score":70,"user":{"id":"1","name":"Ada"}}.
    nlohmann::json data = nlohmann::json::array();
    for (const Entry& e : entries)
        data.push_back({{"score", e.score}, {"user", {{"id", e.id}, {"name", e.name}}}});
    return nlohmann::json{{"data", data}}.dump();
}

std::string SocialTest::RankPath(int limit) {
    return "/app/scores?fields=score,user.limit(" + std::to_string(limit) + ")";
}

std::string SocialTest::PngBytes(int width, int height) {
    return engine::PngEncoder::Encode(engine::RgbaImage(width, height, {200, 120, 40, 255})).value_or("");
}

}  // namespace testing_support
