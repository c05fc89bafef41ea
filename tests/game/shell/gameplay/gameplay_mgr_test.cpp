/*
 * Runs the gameplay manager inside a booted game and checks how it picks the first panel, reacts
 * to missing network, saves the record and times the cheat video. Most tests boot to the first
 * panel, then drive the manager from outside with simulated touches, keys, focus and pause changes
 * or events, and step frames so that it can respond. Results are read from the open panels, the
 * player record, the record file, the log and the recorded analytics calls. The panel choice and
 * the seconds difference are static functions and are tested without booting to a panel.
 */
#include <algorithm>
#include <filesystem>

#include "../booted_game.h"
#include "engine/assets/resources.h"
#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "framework/application/application_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/gameplay/chat_mode_hooks.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/record/game_data_handler.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/start/game_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"
#include "platform/firebase/remote_config.h"

using namespace Halvane::Game;
using testing_support::BootedGameTest;

namespace {

// The network panel stands in for the game's own: it counts its opens.
class CountingPanel : public Velorn::AbstractPanel {
  public:
    // Static because the template builds the panel and the tests hold no pointer to it. The count
    // outlives a test, so TearDown sets it back to zero.
    static inline int opens = 0;

  protected:
    void OnPanelOpen(const engine::ObjectArray&) override { ++opens; }
};

void RegisterNetworkPanelTemplate() {
    engine::Resources::RegisterTemplate("UI/Panels/GamePanels/CheckNetWorkPanel/CheckNetWorkPanel",
                                        [](engine::GameObject* root) {
                                            Velorn::UITemplates::MakePanelRoot(root);
                                            root->AddComponent<CountingPanel>();
                                        });
}

class GameplayTest : public BootedGameTest {
  protected:
    void TearDown() override {
        CountingPanel::opens = 0;
        BootedGameTest::TearDown();
    }
    static GameplayMgr* Gameplay() { return GameplayMgr::Existing(); }
    static PlayerInfoData* Record() { return GameDataMgr::S()->GetPlayerInfoData(); }
    static bool Open(UIID id) { return Velorn::UIMgr::S()->FindPanel(id) != nullptr; }
    // Press and release each get a frame of their own, so that the manager sees both as separate
    // input states.
    static void Tap() {
        engine::Input::SimulateMouseDown(0, {375, 667});
        Frame();
        engine::Input::SimulateMouseUp(0, {375, 667});
        Frame();
    }
    // Removes the record file; true when there was one.
    static bool TakeRecordFile() {
        // Removing the file while asking means that the next call reports only what was written in
        // between.
        bool written = std::filesystem::exists(GameDataHandler::s_path());
        std::filesystem::remove(GameDataHandler::s_path());
        return written;
    }
    // Gameplay started by the join alone, before any frame ran.
    void StartGameplayWithoutFrames() {
        // Gameplay needs both signals, the end of the start process and the end of the logo panel.
        // No frame is stepped here, so the manager exists but its game has not started.
        Boot();
        GameMgr* mgr = GameMgr::S();
        mgr->OnStartProcessFinish();
        mgr->OnLogoPanelFinish();
        ASSERT_NE(Gameplay(), nullptr);
    }
};

struct FirstPanelCase {
    const char* name;
    int level;
    bool chatPassed;
    bool smallGamesDone;
    // The level text the rule asks about when the chat is not passed; empty: not asked.
    const char* askedLevel;
    UIID expected;
};

// If the chat of the current level is passed, the small games of that level decide; if not, those
// of the level before. Done leads to the main panel, open ones to the small game panel. At level 5
// without a pass the question is about 4, and at level 1 about 0.
TEST_F(GameplayTest, TheFirstPanelIsTheChatLevelExactlyWhenTheSmallGamesItFollowsAreDone) {
    const FirstPanelCase cases[] = {
        {"chat of 5 passed, all its small games done", 5, true, true, "", UIID::MainGamePanel},
        {"chat of 5 passed, one small game missing", 5, true, false, "", UIID::SmallGamePanel},
        {"chat of 5 not passed, the small games of 4 done", 5, false, true, "4", UIID::MainGamePanel},
        {"chat of 5 not passed, a small game of 4 missing", 5, false, false, "4", UIID::SmallGamePanel},
        {"a new install", 1, false, true, "0", UIID::MainGamePanel},
    };
    GameDataMgr::S()->Init();
    for (const FirstPanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoData* record = Record();
        record->curLevel = c.level;
        record->levelPassDic.clear();
        // Passed levels are keyed by their number as text.
        if (c.chatPassed) record->levelPassDic[std::to_string(c.level)] = 1;
        std::string asked;
        // Both hooks capture locals of this loop by reference. They are replaced on each pass and
        // cleared after the loop, because a later call through them would touch variables that are
        // gone.
        ChatModeHooks::isFinishedCurrentLevelAllSmalllGame = [&] { return c.smallGamesDone; };
        ChatModeHooks::isFinishedSmallGameByLevelNumber = [&](const std::string& level) {
            asked = level;
            return c.smallGamesDone;
        };
        EXPECT_EQ(GameplayMgr::ChooseFirstPanel(), c.expected);
        // An empty text shows that the hook for a level number was not called at all.
        EXPECT_EQ(asked, c.askedLevel);
    }
    ChatModeHooks::Clear();
    Record()->curLevel = 9;
    EXPECT_EQ(GameplayMgr::ChooseFirstPanel(), UIID::MainGamePanel)
        << "without a small-game schedule every level's small games count as done";
}

TEST_F(GameplayTest, ARecordWhoseSmallGamesAreOpenStartsOnTheSmallGamePanel) {
    // The shipped schedule has small games after chat level 2; none of them is passed.
    WriteSavedRecord({{"curLevel", 3}});
    // The record has to be written before booting, which loads it. Level 3 is not passed, so the
    // small games of level 2 are asked about.
    BootToFirstPanel();
    Frame();
    EXPECT_EQ(Record()->curLevel, 3);
    EXPECT_TRUE(Open(UIID::SmallGamePanel));
    EXPECT_FALSE(Open(UIID::MainGamePanel));
}

TEST_F(GameplayTest, WithoutNetworkTouchesOpenTheNetworkPanelAtMostOnceASecond) {
    BootToFirstPanel();
    // After the game's content, whose own network panel it stands in for.
    RegisterNetworkPanelTemplate();
    engine::Application::internetReachability(engine::NetworkReachability::NotReachable);
    Tap();
    ASSERT_EQ(CountingPanel::opens, 1);
    Tap();
    Tap();
    EXPECT_EQ(CountingPanel::opens, 1) << "a second touch within the second is not checked";
    // Closed before the next touch, so that a panel still on screen cannot be the reason why the
    // count does or does not change.
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::CheckNetWorkPanel);
    StepSeconds(1.0f);
    Tap();
    EXPECT_EQ(CountingPanel::opens, 2);
    // While the panel says it is showing, no second one opens.
    Gameplay()->isNetworkPanelShowing = true;
    // More than a second passes, so the one-second limit cannot be what holds the panel back; only
    // the flag is left.
    StepSeconds(1.1f);
    Tap();
    EXPECT_EQ(CountingPanel::opens, 2);
    // With the network back, nothing opens.
    Gameplay()->isNetworkPanelShowing = false;
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::CheckNetWorkPanel);
    // The flag is off, the panel closed and the second over, so the restored network alone
    // explains that nothing opens.
    engine::Application::internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(1.1f);
    Tap();
    EXPECT_EQ(CountingPanel::opens, 2);
}

TEST_F(GameplayTest, TheDebugKeyLJumpsToTheSmallGamesOfLevel29InADebugBuild) {
    if (!DebugKeys::kDebugBuild) GTEST_SKIP() << "debug keys answer only in debug builds";
    BootToFirstPanel();
    Frame();
    ASSERT_TRUE(Open(UIID::MainGamePanel));
    engine::Input::SimulateKeyPress(engine::KeyCode::L);
    Frame();
    Frame();
    // The key changes the record itself, not just the panel on screen.
    EXPECT_EQ(Record()->curLevel, 29);
    EXPECT_FALSE(Open(UIID::MainGamePanel));
    EXPECT_TRUE(Open(UIID::SmallGamePanel));
}

TEST_F(GameplayTest, LosingFocusSavesTheRecordAndClosesThePlayTimeEventsEvenBeforeTheFirstPanel) {
    StartGameplayWithoutFrames();
    ASSERT_FALSE(Gameplay()->isGameStart());
    // Drops a file that booting may have written, so that the next check sees only the save caused
    // by losing focus.
    TakeRecordFile();
    Velorn::ApplicationEvents::SendFocus(false);
    EXPECT_TRUE(TakeRecordFile());
    EXPECT_FALSE(Gameplay()->isFocusState);
    EXPECT_FALSE(Gameplay()->SplashAD_CD_Timer.empty());
    Velorn::ApplicationEvents::SendFocus(true);
    EXPECT_TRUE(Gameplay()->isFocusState);
    EXPECT_FALSE(TakeRecordFile()) << "gaining focus writes nothing";
    // Losing focus reports both durations, and gaining it starts both again, in this order. The
    // durations are 0 because no frame has run.
    EXPECT_EQ(analytics->Calls("CustomEventDuration"),
              (std::vector<std::string>{"CustomEventDuration ta_app_start 0", "CustomEventDuration ta_app_end 0",
                                        "CustomEventDurationStart ta_app_start",
                                        "CustomEventDurationStart ta_app_end"}));
    // The two log texts mean countdown 0 and total time 0.
    EXPECT_TRUE(log().Contains("倒计时0"));
    EXPECT_TRUE(log().Contains("总计时0"));
}

TEST_F(GameplayTest, PausingTheApplicationPausesTheOneSecondClockWhichWritesTheRecord) {
    BootToFirstPanel();
    // The clock needs about a second of frames before its first write; 70 frames is the limit for
    // the wait. The condition also removes the file, so the next check starts from none.
    ASSERT_TRUE(FramesUntil([] { return TakeRecordFile(); }, 70));
    engine::Engine::NotifyPause(true);
    // Pausing writes at once, without a frame in between, while resuming writes nothing.
    EXPECT_TRUE(TakeRecordFile());
    engine::Engine::NotifyPause(false);
    EXPECT_FALSE(TakeRecordFile());
}

TEST_F(GameplayTest, TheRemoteCheatVideoIntervalIsTakenOnlyWhenItIsANumber) {
    struct Case {
        const char* value;
        float expected;
    };
    // The order matters: an accepted number stays in force, so the cases that expect the default
    // of 120 have to come before 30 and 2.5.
    const Case cases[] = {{nullptr, 120}, {"soon", 120}, {"", 120}, {"30", 30}, {"2.5", 2.5f}};
    BootToFirstPanel();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "none");
        if (c.value) platform::RemoteConfig::SetValue(GameplayMgr::CHEAT_VIDEO_REMOTE_KEY, c.value);
        // The value is read when this event arrives, so it must be set first.
        Velorn::EventSystem::S()->Send(Velorn::SDKEventID::OnFirebaseRemoteFinish);
        EXPECT_FLOAT_EQ(Gameplay()->cheatPlayVideoInterval(), c.expected);
        // The countdown keeps falling from its start unless a number restarted it.
        if (c.expected != 120) {
            // A number also restarts the countdown from the new interval; no frame runs in
            // between, so the timer still holds the full value.
            EXPECT_FLOAT_EQ(Gameplay()->cheatPlayVideoTimer(), c.expected);
        }
    }
}

TEST_F(GameplayTest, TheCheatVideoMayShowOnceItsIntervalRanOutAndThenWaitsAFullIntervalAgain) {
    BootToFirstPanel();
    Frame();
    platform::RemoteConfig::SetValue(GameplayMgr::CHEAT_VIDEO_REMOTE_KEY, "0.5");
    Velorn::EventSystem::S()->Send(Velorn::SDKEventID::OnFirebaseRemoteFinish);
    // 0.45 s is short of the 0.5 s interval; the next 0.1 s brings it to 0.55 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(Gameplay()->CheckCheatVideoCanShow());
    StepSeconds(0.1f);
    // A true answer uses up the turn and restarts the countdown, so the same question right after
    // it gives false. Ask only when the video is really about to be shown.
    EXPECT_TRUE(Gameplay()->CheckCheatVideoCanShow());
    EXPECT_FALSE(Gameplay()->CheckCheatVideoCanShow());
    EXPECT_FLOAT_EQ(Gameplay()->cheatPlayVideoTimer(), 0.5f);
}

TEST_F(GameplayTest, ThePermissionAnswerAfterTheManagersFirstFrameSendsTheSplitChannel) {
    BootToFirstPanel();
    // The manager handles this answer only after its first frame, so the event must not be sent
    // earlier.
    Frame();
    Velorn::EventSystem::S()->Send(Velorn::SDKEventID::OnPemissionCallBack);
    ASSERT_EQ(analytics->Count("split_channel"), 1u);
    const Velorn::EventParams channel{{"channel", "googleplay"}};
    const std::vector<Velorn::EventParams> sent = analytics->DicParams();
    // Searched for among all parameters sent, since other events may have recorded theirs too.
    EXPECT_NE(std::find(sent.begin(), sent.end(), channel), sent.end());
    EXPECT_TRUE(log().Contains("回传1"));
}

TEST(GameplaySecondsPass, TheDifferenceIsOlderMinusNewerInWholeSeconds) {
    // The second argument is subtracted from the first and the sign is kept, so swapping them
    // turns 60 into -60. The texts have the month first.
    EXPECT_EQ(GameplayMgr::GetSecondsPass("06/15/2026 10:01:00", "06/15/2026 10:00:00"), 60);
    EXPECT_EQ(GameplayMgr::GetSecondsPass("06/15/2026 10:00:00", "06/15/2026 10:01:00"), -60);
    // An empty text is the earliest date: far more seconds than an int holds, without overflow.
    EXPECT_EQ(GameplayMgr::GetSecondsPass("01/01/0001 00:00:01", ""), 1);
    // About 2025 years of 31.6 million seconds make nearly 64 billion, while a 32-bit int ends
    // near 2.1 billion.
    EXPECT_GT(GameplayMgr::GetSecondsPass("06/15/2026 10:00:00", ""), int64_t{63'000'000'000});
}

}  // namespace
