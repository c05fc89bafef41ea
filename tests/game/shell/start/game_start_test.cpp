/*
 * Follows the game from boot to running gameplay. Two branches run side by side, the start process
 * with its nodes and the logo panel with its one-second timer, and each reports to GameMgr, whose
 * counter starts gameplay when it reaches two. The tests check the frame of each step through log
 * lines, both orders of the two reports, and what gameplay brings with it: the record, the first
 * panel, the music, the clock and the first save. Some tests run whole frames, others call the two
 * reports directly so that no frame can interfere.
 */
#include <algorithm>

#include "../booted_game.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/modules/start_process.h"
#include "framework/features/sign_system.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/audio/sound_button.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/gameplay/audio_unit_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/start/game_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/start/logo_panel.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/time/time_update_mgr.h"
#include "game/shell/ids/ui_id.h"

using namespace Halvane::Game;
using testing_support::BootedGameTest;

namespace {

LogoPanel* Logo() {
    // Gives null when the panel is not open, which the tests use to see that it has closed.
    return dynamic_cast<LogoPanel*>(Velorn::UIMgr::S()->FindPanel(UIID::LogoPanel));
}

bool GameplayStarted() {
    // Existing() may be null, and that null is what tells that gameplay has not started.
    return GameplayMgr::Existing() != nullptr;
}

class GameStartTest : public BootedGameTest {};

TEST_F(GameStartTest, TheFiveNodesRunInOrderAndEachFinishedFlagIsReadTheFrameAfterItsBegin) {
    BootToFirstPanel();
    const int environment = FrameOf("ExecuteNode:InitEnvironmentNode");
    const int tables = FrameOf("ExecuteNode:LoadTableNode");
    const int modules = FrameOf("ExecuteNode:InitModuleNode");
    // FrameOf gives -1 for a line that was not logged, so without this check the sums below could
    // be built on a missing start.
    ASSERT_GE(environment, 0);
    // The environment node finishes in its begin step; its flag is read in the next frame.
    EXPECT_EQ(tables, environment + 1);
    // The table node waits for the reader, which is done before the frame after it began.
    EXPECT_GE(modules, tables + 1);
    // The log-in node begins the frame after the module node and logs in its first execute step,
    // a frame later; the A/B node begins in that same frame, as soon as the log-in node finished.
    EXPECT_EQ(FrameOf("ExecuteNode:LoginNode"), modules + 2);
    EXPECT_EQ(FrameOf("ExecuteNode:ABTestNode"), modules + 2);
    EXPECT_EQ(FrameOf("AB test module load finish : True"), modules + 2);
    // The A/B node's finished flag is again read one frame later. With the module node at frame 5,
    // the log-in and A/B nodes both log at 7 and the process ends at 8.
    EXPECT_EQ(FrameOf("#BaseStartProcess: OnAllExecuteNodeEnd"), modules + 3);
    EXPECT_EQ(FrameOf("Start process finished"), modules + 3);
    auto* mgr = GameMgr::Existing();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->GetCom<Velorn::AbstractStartProcess>(), nullptr) << "the process removes itself";
    // The modules outlive the process that set them up and stay reachable through the manager.
    for (const char* module :
         {"UIDataModule", "InputModule", "CommonResModule", "GuideModule", "TableModule", "ABTestModule"})
        EXPECT_NE(mgr->GetModule(module), nullptr) << module;
}

TEST_F(GameStartTest, TheLogoTimerStartsAtTheNextReSortAndGameplayStartsWhenItFiresAfterTheProcessEnded) {
    Boot();
    ASSERT_TRUE(FramesUntil([] { return Logo() != nullptr; }));
    // The panel is there, but its open hook waits for the panel manager's re-sort.
    LogoPanel* logo = Logo();
    // The open hook sets the timer, so the measured second has to start here and not when the
    // panel was first found.
    ASSERT_TRUE(FramesUntil([&] { return bool(logo->m_ShowTimer); }));
    const float opened = engine::Time::unscaledTime();
    ASSERT_TRUE(FramesUntil(GameplayStarted));
    // The second report comes from the logo here, so it is logged in a later frame than the end of
    // the process. In the next test, where the process reports last, both lines share a frame.
    EXPECT_LT(FrameOf("Start process finished"), FrameOf("回传2")) << "the process ended first";
    const float started = engine::Time::unscaledTime();
    // The lower bound leaves room for float rounding; the upper one allows 2/60 s, about 0.033 s,
    // for the timer to be noticed at a frame.
    EXPECT_GE(started - opened, 1.0f - 1e-4f);
    EXPECT_LT(started - opened, 1.0f + 2.0f / 60.0f)
        << "gameplay starts in the frame the logo's second is up";
    EXPECT_EQ(GameMgr::Existing()->gameplayInitSchedule(), 2);
    EXPECT_EQ(FrameOf("OnPemissionCallBack事件注册"), -1) << "registered on the manager's first frame";
    // Gameplay was started during the last frame, so the manager's own first frame is this one.
    Frame();
    EXPECT_GE(FrameOf("OnPemissionCallBack事件注册"), 0);
}

TEST_F(GameStartTest, WhenTheLogoTimeIsUpFirstGameplayStartsInTheFrameTheLastNodeFinishes) {
    Boot();
    // Frames longer than the logo's second: the timer fires while the nodes still take a frame each.
    ASSERT_TRUE(FramesUntil(GameplayStarted, 50, 1.5f));
    EXPECT_EQ(GameMgr::Existing()->gameplayInitSchedule(), 2);
    // More than four frames lie between the first node and the end, over 6 s at this frame length,
    // so the logo must have reported long before.
    EXPECT_LT(FrameOf("ExecuteNode:InitEnvironmentNode") + 4, FrameOf("Start process finished"))
        << "the process took several frames, each longer than the logo's second";
    EXPECT_EQ(FrameOf("回传2"), FrameOf("Start process finished"));
    EXPECT_EQ(GameMgr::Existing()->gameplayInitSchedule(), 2);
}

TEST_F(GameStartTest, TheJoinCounterReachesTwoFromEitherBranchFirst) {
    for (bool logoFirst : {true, false}) {
        SCOPED_TRACE(logoFirst ? "logo first" : "process first");
        // The counter stays at two once gameplay has started, so the second order needs a fresh
        // world.
        NextRun();
        Boot();
        // No frame runs: only the two calls can move the counter.
        GameMgr* mgr = GameMgr::S();
        ASSERT_NE(mgr, nullptr);
        EXPECT_EQ(mgr->gameplayInitSchedule(), 0);
        if (logoFirst)
            mgr->OnLogoPanelFinish();
        else
            mgr->OnStartProcessFinish();
        EXPECT_EQ(mgr->gameplayInitSchedule(), 1);
        // One report alone only counts up, whichever branch it comes from.
        EXPECT_FALSE(GameplayStarted());
        if (logoFirst)
            mgr->OnStartProcessFinish();
        else
            mgr->OnLogoPanelFinish();
        EXPECT_EQ(mgr->gameplayInitSchedule(), 2);
        ASSERT_TRUE(GameplayStarted());
        // The start routine's first step ran inside the call.
        EXPECT_TRUE(GameplayMgr::S()->isLoadingBarFinished());
        // The record is loaded inside the same call, so it is ready as soon as the second report
        // returns.
        EXPECT_NE(GameDataMgr::S()->GetPlayerInfoData(), nullptr);
    }
}

TEST_F(GameStartTest, ANewInstallGoesFromTheLogoToTheChatLevelWithTheLoungeMusicSilentAndSavesASecondLater) {
    BootToFirstPanel();
    EXPECT_EQ(Logo(), nullptr) << "the first-panel step closes the logo";
    ASSERT_TRUE(FramesUntil([] { return Velorn::UIMgr::S()->FindPanel(UIID::MainGamePanel) != nullptr; }, 5));
    EXPECT_EQ(Velorn::UIMgr::S()->FindPanel(UIID::SmallGamePanel), nullptr);
    Velorn::AudioMgr* audio = Velorn::AudioMgr::S();
    EXPECT_EQ(AudioUnitID::MUSIC_BGID, audio->GetBGID());
    // The music id is set at once, but the clip may arrive some frames later, so the source is
    // polled until it has one.
    ASSERT_TRUE(FramesUntil([&] {
        auto* source = audio->gameObject()->GetComponent<engine::AudioSource>();
        return source && source->clip;
    }));
    auto* music = audio->gameObject()->GetComponent<engine::AudioSource>();
    EXPECT_EQ(music->clip->name(), "Music_ChatLounge");
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    EXPECT_TRUE(log().Contains("--------------World init--------------"));
    EXPECT_EQ(Velorn::SoundButton::defaultClickSound(), "Sound_ButtonClick") << "from the constant table";
    EXPECT_TRUE(TimeUpdateMgr::S()->running());
    // A null JSON value stands for a file that is not there yet.
    EXPECT_TRUE(SavedJson().is_null()) << "nothing is written before the clock's first second";
    // At 60 frames a second, 70 frames are about 1.17 s, just enough to include the clock's first
    // tick.
    ASSERT_TRUE(FramesUntil([] { return !SavedJson().is_null(); }, 70));
    EXPECT_EQ(SavedJson()["playerInfoData"]["curLevel"], 1);
}

TEST_F(GameStartTest, TheNextStartLoadsTheSavedRecordAndSendsNewDeviceOnlyOnce) {
    BootToFirstPanel();
    ASSERT_TRUE(FramesUntil([] { return !SavedJson().is_null(); }, 70));
    EXPECT_EQ(analytics->Count("new_device"), 1u);
    nlohmann::json saved = SavedJson();
    // A new record starts at level 1, so a 7 after the reboot can only have come from the file.
    saved["playerInfoData"]["curLevel"] = 7;
    // The inner object is passed because WriteSavedRecord adds the playerInfoData level itself. No
    // frame runs between this write and the reboot, so the running clock has no tick in which to
    // save over it.
    WriteSavedRecord(saved["playerInfoData"]);

    Reboot();
    ASSERT_TRUE(FramesUntil([] {
        GameplayMgr* gameplay = GameplayMgr::Existing();
        return gameplay && gameplay->isGameStart();
    }));
    ASSERT_NE(GameDataMgr::S()->GetPlayerInfoData(), nullptr);
    EXPECT_EQ(GameDataMgr::S()->GetPlayerInfoData()->curLevel, 7);
    EXPECT_TRUE(log().Contains("Init[GameMgr]"));
    EXPECT_TRUE(log().Contains("事件埋点：new_device"));
    // The log line alone does not tell whether the event was sent; the count does.
    EXPECT_EQ(analytics->Count("new_device"), 0u)
        << "once per install";
}

TEST_F(GameStartTest, ACloudLevelTextPulledBeforeTheRecordExistsIsKeptAndTakenOverWhenTheRecordLoads) {
    // value() throws when the level file cannot be read, so the test fails here instead of
    // comparing empty texts.
    const std::string shipped =
        engine::FileIo::ReadAll(std::string(WENDRIX_ASSETS_DIR) + "/config/levels.txt").value();
    Boot();
    GameMgr* mgr = GameMgr::S();
    mgr->SetCloudLevelData(shipped);
    EXPECT_TRUE(mgr->isCloudLevelPullSuccess);
    EXPECT_EQ(mgr->cloudLevelPullSuccessData, shipped);
    // Before gameplay starts there is no record to put the text in, so the manager has to keep it.
    EXPECT_EQ(GameDataMgr::S()->GetPlayerInfoData(), nullptr);
    // These two calls bring the counter to two, which starts gameplay and loads the record.
    mgr->OnStartProcessFinish();
    mgr->OnLogoPanelFinish();
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->tdLevelCloudSaveData, shipped) << "the record's load step took the kept text over";

    // Once the record exists, a text pulled later goes into it at once.
    record->ResetDataDirty();
    mgr->SetCloudLevelData("later");
    EXPECT_EQ(record->tdLevelCloudSaveData, "later");
    EXPECT_TRUE(record->GetIsDataDirty());
}

TEST_F(GameStartTest, TheModuleNodeStartsTheSignInDaysOnDateChanges) {
    BootToFirstPanel();
    // The start-up registered the sign-in days already: the same listener is refused a second time.
    EXPECT_FALSE(Velorn::EventSystem::S()->Register(
        Velorn::EngineEventID::OnDateUpdate,
        Velorn::OnEvent(Velorn::SignSystem::S(), &Velorn::SignSystem::OnPassDayEvent)));
}

}  // namespace
