// The fixture of the social login's tests: a fresh world with the panel registry, the social
// client stand-in, a recorder of the adapter's events and helpers that start the adapter (logged
// in or not) and wait for the client's answers.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "platform/social/social_client.h"
#include "support/panel_fixture.h"

namespace testing_support {

// Every payload of the social events, per event.
class SocialEvents {
  public:
    void Listen();
    std::vector<engine::ObjectArray> Of(Velorn::SDKEventID id) const;
    // The first argument of each payload of `id` as a bool.
    std::vector<bool> Flags(Velorn::SDKEventID id) const;
    size_t Count(Velorn::SDKEventID id) const { return Of(id).size(); }

  private:
    std::map<int, std::vector<engine::ObjectArray>> m_Heard;
};

class SocialTest : public PanelTest {
  protected:
    void SetUp() override;

    static Velorn::FacebookSocialAdapter* Adapter() { return Velorn::FacebookSocialAdapter::S(); }
    // Steps frames until every answer not held has run; false when one is still out after 10 s.
    static bool AnswerAll();
    // Starts the adapter and waits for the start.
    static void Start();
    // Starts with a stored session of `userId` holding `permissions`.
    static void StartLoggedIn(const std::string& userId,
                              const std::vector<std::string>& permissions = {"public_profile"});
    // Logs in with read permission through the adapter (the script answers as `userId`).
    static void LogIn(const std::string& userId);
    // A ranking answer of (id, name, score) entries, in that order.
    struct Entry {
        std::string id;
        std::string name;
        int score;
    };
    static std::string ScoresJson(const std::vector<Entry>& entries);
    static std::string RankPath(int limit = 30);
    // A small PNG of that size, one colour.
    static std::string PngBytes(int width, int height);

    SocialEvents events;
};

}  // namespace testing_support
