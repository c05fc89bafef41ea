// A fresh world with what the chat levels need: the framework's and the chat's templates, the
// game's panel registrations, the shipped language texts, a new player record, the chat manager
// and a recorder of analytics events; stories of the test's own in the levels table; and helpers
// that open the chat level panel, read its bubbles and answers and tap them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_mgr.h"
#include "game/levels/answer_item.h"
#include "game/levels/main_game_panel.h"
#include "game/shell/record/player_info_data.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace testing_support {

// What the player record held as a stand-in panel was built.
struct StandInOpen {
    std::string path;
    int level = 0;
    std::map<std::string, int> passes;
};

class ChatLevelTest : public WorldTest {
  protected:
    using Rows = std::vector<std::vector<std::string>>;

    void SetUp() override;

    // Replaces the levels table: rows of ParagraphID, LevelID, Icon, Name, Keyword, Talk,
    // Picturename, Jumpto.
    static void UseLevels(const Rows& rows);
    // Story `level` of every shape the chat plays: title 100·level, an opening message with two
    // answers; the first leads to a reply with a picture and two answers of its own, of which the
    // first wins after the typing pause and the second loses; the second opening answer loses.
    static Rows Story(int level);
    static Halvane::Game::PlayerInfoData& Record();

    // Opens the chat level panel and runs the frame of its open hook.
    static Halvane::Game::MainGamePanel* OpenChat();
    static Halvane::Game::MainGamePanel* Chat();
    // The texts of the chat's live bubbles, in order ("[picture]" for a picture bubble,
    // "[typing]" for the indicator).
    static std::vector<std::string> Bubbles();
    static std::vector<Halvane::Game::AnswerItem*> Answers();
    static std::vector<std::string> AnswerTexts();
    // Taps the answer at `index` as a pointer would.
    static void TapAnswer(size_t index);
    // Whether a panel of that identifier is open.
    template <class T>
    static bool IsOpen(T uiID) {
        return Velorn::UIMgr::S()->FindPanel(uiID) != nullptr;
    }

    // Registers a bare panel under the template path of a panel these tests do not build; each
    // build writes down what the record holds at that moment.
    void StandIn(const std::string& templatePath);
    std::vector<StandInOpen> standIns;
    // The player's install as a campaign brought it (non-organic) or not.
    static void NonOrganic(bool value);
    // The gameplay manager's cheat flag.
    static void Cheat(bool value);

    // Each event stamped with the player's level as it was sent.
    std::shared_ptr<RecordingAdapter> analytics = std::make_shared<RecordingAdapter>("thinkingdata");
};

// The template paths of panels these tests stand in for.
constexpr const char* kLevelMapPath = "UI/Panels/GamePanels/LevelPanel/LevelPanelB";
constexpr const char* kReviewPanelPath = "UI/Panels/GamePanels/ReviewPanel/ReviewPanel";
constexpr const char* kSettingPanelPath = "UI/Panels/GamePanels/SettingPanel/SettingPanel";
constexpr const char* kSmallGamePanelPath = "UI/Panels/GamePanels/SmallGamePanel/SmallGamePanel";

}  // namespace testing_support
