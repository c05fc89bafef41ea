// The pieces that nothing in the game starts: they are built and answer as their callers would
// expect once something does.
#include "engine/input/touch_gestures.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/modules/type_registry.h"
#include "framework/purchase/purchase_mgr.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/td_purchase_table.h"
#include "game/shell/dormant/analytics/firebase_get_value_mgr.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/dormant/gameplay/game_state_mgr.h"
#include "game/shell/dormant/ui/input_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/modules/purchase_module.h"
#include "platform/firebase/remote_config.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;

namespace {

class DormantModulesTest : public testing_support::WorldTest {};

// One recorder serves both the gesture and the game state tests. Each callback appends a short
// word to a single list, so one comparison of calls checks the order of the notices, their number
// and the absence of others.
class RecordingObserver : public IInputObserver, public IGameStateObserver {
  public:
    std::vector<std::string> calls;
    void On_TouchStart(const engine::Gesture&) override { calls.push_back("start"); }
    void On_TouchDown(const engine::Gesture&) override { calls.push_back("down"); }
    void On_TouchUp(const engine::Gesture&) override { calls.push_back("up"); }
    void On_Swipe(const engine::Gesture&) override { calls.push_back("swipe"); }
    // The flag is kept in the recorded word, so a drag that began on the UI would show as "drag
    // ui" and break the comparison with "drag" below.
    void On_Drag(const engine::Gesture&, bool fromUI) override {
        calls.push_back(fromUI ? "drag ui" : "drag");
    }
    void On_LongTap(const engine::Gesture&) override { calls.push_back("long"); }
    void OnGameInit() override { calls.push_back("init"); }
    void OnGameStart(int level) override { calls.push_back("start " + std::to_string(level)); }
    void OnGamePlaying() override { calls.push_back("playing"); }
    void OnGamePaused() override { calls.push_back("paused"); }
    void OnGameResumed() override { calls.push_back("resumed"); }
    // Both numbers go into the word in the order they are passed, so EndGame(4, 3) must arrive as
    // "over 4 3" and swapped arguments would be noticed.
    void OnGameOver(int level, int star) override {
        calls.push_back("over " + std::to_string(level) + " " + std::to_string(star));
    }
    void OnGameRestarted() override { calls.push_back("restarted"); }
    void OnPlayerDead() override { calls.push_back("dead"); }
    void OnPlayRevived() override { calls.push_back("revived"); }
};

TEST_F(DormantModulesTest, InputMgrForwardsGesturesToItsObserversOnceEachAndDragsOnlyWhenEnabled) {
    InputMgr* input = InputMgr::S();
    RecordingObserver first, second;
    input->AddTouchObserver(&first);
    // The same observer is added a second time on purpose. The final list holds "start" once, so
    // the manager has to drop the duplicate rather than call the observer twice.
    input->AddTouchObserver(&first);
    input->AddTouchObserver(&second);
    engine::Gesture g;
    engine::TouchGestures::On_TouchStart().Invoke(g);
    EXPECT_TRUE(first.calls.empty()) << "the package's notice reaches the manager only after Init";
    input->Init();
    // A repeated Init must not subscribe to the gesture package again, or the one touch start
    // raised below would be recorded twice.
    input->Init();
    engine::TouchGestures::On_TouchStart().Invoke(g);
    // From here on the test calls the manager's own handlers instead of raising the package's
    // events, so the forwarding is tested apart from the subscription.
    input->On_TouchDown(g);
    // Exact equality needs a clock that stands still between the touch above and this read.
    EXPECT_EQ(input->lastTouchDownTime(), engine::DateTime::Now());
    input->On_Drag(g);
    input->IsDragEnabled(false);
    // This second drag is made while dragging is disabled and must vanish, which is why both lists
    // hold a single "drag".
    input->On_Drag(g);
    // The removal comes after the drags and before the long tap, so the second list has to end at
    // "drag" while the first one goes on to "long".
    input->RemoveTouchObserver(&second);
    input->On_LongTap(g);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"start", "down", "drag", "long"}));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"start", "down", "drag"}));
    input->CheckLongTimeNoTouch(1);
    EXPECT_TRUE(input->LongTimeNoTouch());
    EXPECT_TRUE(log().Contains("show hand click tip"));
}

TEST_F(DormantModulesTest, GameStateTransitionsTellEveryObserverAndEndInTheStatesTheyPromise) {
    GameStateMgr* states = GameStateMgr::S();
    testing_support::RecordingAdapter adapter("thinkingdata");
    // The manager takes a shared pointer, but the adapter is a local variable. The empty deleter
    // keeps the last release from deleting an object that lives on the stack.
    auto shared = std::shared_ptr<testing_support::RecordingAdapter>(&adapter, [](auto*) {});
    Velorn::DataAnalysisMgr::S()->AddAdapter(shared);
    RecordingObserver ob;
    states->AddObserver(&ob);
    // Adding the observer again logs a warning and leaves one entry. The list compared further
    // down would otherwise hold "start 4" twice.
    states->AddObserver(&ob);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "This observer has been added before"));
    states->StartGame(4);
    EXPECT_TRUE(states->IsGameRunning());
    // Starting a level also sends one analytics event, and the comparison of the full name list
    // shows that nothing else was reported up to this point.
    EXPECT_EQ(adapter.Names(), std::vector<std::string>{"Event_StartLevel"});
    states->PauseGame();
    EXPECT_EQ(states->gameState(), GameStateMgr::GameState::Paused);
    states->ResumeGame();
    states->PlayerDead();
    states->PlayerRevived();
    // After the pause, the resume, the death and the revival the state is not read again until
    // this restart, which has to leave the game running.
    states->RestartGame();
    EXPECT_TRUE(states->IsGameRunning());
    states->EndGame(4, 3);
    EXPECT_EQ(states->gameState(), GameStateMgr::GameState::GameOver);
    // "init" and "playing" are absent: none of the transitions made above calls OnGameInit or
    // OnGamePlaying.
    EXPECT_EQ(ob.calls, (std::vector<std::string>{"start 4", "paused", "resumed", "dead", "revived",
                                                  "restarted", "over 4 3"}));
    states->RemoveObserver(&ob);
    // The second removal finds nothing to remove. It must log a warning and carry on, so callers
    // may remove an observer twice.
    states->RemoveObserver(&ob);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "This observer is not in list"));
    states->ResetGameState();
    EXPECT_EQ(states->gameState(), GameStateMgr::GameState::None);
}

TEST_F(DormantModulesTest, ThePurchaseModuleFindsItsTypeOnlyInTheRegistryAndReportsPurchases) {
    // Nothing has registered the type yet, so the lookup gives null and logs an error that names
    // the type it looked for.
    EXPECT_EQ(PurchaseModule::S()->purchaseServiceType(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Type:Halvane.Game.PurchaseModule"));
    // The second half begins in a reset world, and RegisterType has to run before the lookup is
    // tried again.
    testing_support::ResetEverything();
    PurchaseModule::RegisterType();
    const Velorn::TypeRegistry::TypeInfo* type = PurchaseModule::S()->purchaseServiceType();
    ASSERT_NE(type, nullptr);
    // The registered factory hands out the singleton itself, not a second module, so whatever
    // creates the service by its type shares state with callers of S().
    EXPECT_EQ(type->CreateAs<PurchaseModule>().get(), PurchaseModule::S());

    PurchaseModule::S()->Init();
    // The purchase manager was made and started (with no purchase table there is no store to start).
    EXPECT_NE(Velorn::PurchaseMgr::Existing(), nullptr);
    EXPECT_TRUE(log().Contains("[PavixIapMgr.OnSingletonInit] IAP Init Success"));
    // Init must have run before this event is sent. The logged error shows that the event was
    // handled and that "x" matched no purchase row.
    Velorn::EventSystem::S()->Send(Velorn::SDKEventID::OnPurchaseSuccess,
                                   engine::ObjectArray{std::string("x")});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Iap success without its purchase row"));

    GameDataMgr::S()->Init();
    // The balance is read first and the check is made on the difference, so the test does not
    // depend on how many diamonds a new player starts with.
    const int before = GameDataMgr::S()->GetPlayerInfoData()->diamondNum;
    PurchaseModule::S()->AddDiamondCount(30);
    EXPECT_EQ(GameDataMgr::S()->GetPlayerInfoData()->diamondNum, before + 30);
}

TEST_F(DormantModulesTest, TheLazadaEntranceIsThreeUntilTheRemoteValuesArriveAndThenTheirInteger) {
    FirebaseGetValueMgr* values = FirebaseGetValueMgr::S();
    values->Init();
    // The remote value is set before the fetch is reported as finished. The answer below is still
    // 3, so the finish event decides and not the mere presence of a value.
    platform::RemoteConfig::SetValue("LazadaEntrance_Ipu", "7");
    EXPECT_EQ(values->LazadaEntrance_Ipu(), 3);
    EXPECT_TRUE(
        log().Contains("Firebase云配数据获取：尝试获取了LazadaEntrance_Ipu，但是云配拉取成功状态False"));
    // Init subscribed to this event. Sending it turns the finished flag on, and from then on the
    // text "7" is read and turned into an integer.
    Velorn::EventSystem::S()->Send(Velorn::SDKEventID::OnFirebaseRemoteFinish);
    EXPECT_TRUE(values->IsRemoteFinish());
    EXPECT_TRUE(log().Contains("FirebaseRemoteFinish"));
    EXPECT_EQ(values->LazadaEntrance_Ipu(), 7);
    EXPECT_TRUE(
        log().Contains("Firebase云配数据获取：获取了LazadaEntrance_Ipu，得到的值是7，云配拉取成功状态True"));
    // The fetch still counts as finished here, but "seven" is not an integer, so the getter falls
    // back to 3 instead of failing.
    platform::RemoteConfig::SetValue("LazadaEntrance_Ipu", "seven");
    EXPECT_EQ(values->LazadaEntrance_Ipu(), 3);
}

}  // namespace
