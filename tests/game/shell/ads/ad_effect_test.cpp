/*
 * Tests the effects a watched ad grants and the timing of the ads that pop up. Lasting effects and
 * pop ads still waiting count down on the one-second clock of TimeUpdateMgr, which Tick drives by
 * hand, while queued pop ads are shown by PopAdMgr::Update as frame time passes. The fixture turns
 * start, end and show events into texts such as "OnStartAdEffect PowerUp" and collects them in
 * sent, so one comparison covers order and repeats. Lasting effects also keep their start and
 * total in PlayerPrefs, from which Init picks them up after a restart.
 */
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ads/ad_effect_handle_mgr.h"
#include "game/shell/dormant/ads/ad_effect_params.h"
#include "game/shell/dormant/ads/ad_time_control.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/dormant/ads/instantly_ad_effect_handler.h"
#include "game/shell/dormant/tasks/main_task_data.h"
#include "game/shell/dormant/ads/persistently_ad_effect_handler.h"
#include "game/shell/ads/pop_ad_mgr.h"
#include "game/shell/dormant/time/stored_date.h"
#include "game/shell/time/time_update_mgr.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;

namespace {

class AdEffectTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The flag is static and outlives a test, so it is put back before each one.
        AdEffectParams::isInDoubleIncomeAdEnhance = false;
        for (EventID key : {EventID::OnStartAdEffect, EventID::OnEndAdEffect, EventID::OnShowPopAdUI})
            Velorn::EventSystem::S()->Register(
                key, Velorn::OnEvent([this](int k, const engine::ObjectArray& p) {
                    const AdType* type = engine::ArgAs<AdType>(p, 0);
                    // An event whose first argument is not an AdType is still recorded, with "?"
                    // in place of the type.
                    sent.push_back(std::string(EnumName(static_cast<EventID>(k))) + " " +
                                   (type ? std::string(EnumName(*type)) : "?"));
                }));
    }
    // The one-second clock's next `seconds` ticks.
    void Tick(int seconds) {
        // The number carries on from call to call: Tick(9) followed by Tick(1) hands the clock 1
        // to 9 and then 10.
        for (int i = 0; i < seconds; ++i)
            TimeUpdateMgr::S()->Tick(++ticks);
    }
    int ticks = 0;
    std::vector<std::string> sent;
};

// A lasting effect of 10 seconds an ad.
class TenSecondEffect : public PersistentlyAdEffectHandler {
  public:
    TenSecondEffect() : PersistentlyAdEffectHandler(AdType::PowerUp) {}
};

TEST_F(AdEffectTest, ALastingEffectRunsItsSecondsOnTheClockAndEnds) {
    auto effect = std::make_shared<TenSecondEffect>();
    effect->Handle({});
    EXPECT_TRUE(effect->GetIsShowAd());
    EXPECT_EQ(effect->leftTime(), 10);
    Tick(9);
    EXPECT_EQ(effect->leftTime(), 1);
    EXPECT_TRUE(effect->GetIsShowAd());
    Tick(1);
    // The tenth second does everything at once: the effect goes off, leaves the clock, sends its
    // end event and sets the stored total back to 0.
    EXPECT_FALSE(effect->GetIsShowAd());
    EXPECT_FALSE(TimeUpdateMgr::S()->Contains(effect.get()));
    EXPECT_EQ(sent, (std::vector<std::string>{"OnStartAdEffect PowerUp", "OnEndAdEffect PowerUp"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(effect->totalTimeKey()), 0);
}

TEST_F(AdEffectTest, ExtendingAddsToWhatIsLeft) {
    auto effect = std::make_shared<TenSecondEffect>();
    effect->Handle({});
    effect->Handle({});
    effect->Handle({});
    // Three ads of 10 seconds make 30. After 25 of them 5 are left, and the fourth ad takes the
    // total to 40, which leaves 15.
    EXPECT_EQ(effect->adEffectTime(), 30);
    Tick(25);
    effect->Handle({});
    EXPECT_EQ(effect->leftTime(), 15);
    Tick(14);
    EXPECT_TRUE(effect->GetIsShowAd());
    Tick(1);
    EXPECT_FALSE(effect->GetIsShowAd());
}

// A lasting effect of a chosen length an ad.
class EffectOf : public PersistentlyAdEffectHandler {
  public:
    explicit EffectOf(int perAd) : PersistentlyAdEffectHandler(AdType::SummonPowerUp) {
        // Assigned after the base constructor has run, so this length replaces the one the base
        // starts with.
        m_PerAddTime = perAd;
    }
};

TEST_F(AdEffectTest, AnotherAdExtendsTheTotalUpToTheLimitAndNeverShortensIt) {
    struct Case {
        const char* name;
        int perAd;
        int adsAtStart;
        int secondsRun;  // before one more ad
        int total;
        int left;
    };
    // The limit is 120. An ad on a running effect raises the total to old + perAd or to 120,
    // whichever is smaller, but never lowers it: 100 + 100 stops at 120, while 1800 stays 1800. A
    // first ad gives its full length even above the limit. The total includes seconds already run,
    // so 120 with 100 run leaves 20.
    const Case cases[] = {
        {"a second ad doubles a short effect", 10, 1, 0, 20, 20},
        {"an ad adds to a total that has partly run", 10, 3, 25, 40, 15},
        {"the total stops at the limit", 10, 12, 0, 120, 120},
        {"seconds that have run count against the limit", 10, 12, 100, 120, 20},
        {"an ad shorter than the limit grows the total only to it", 100, 1, 0, 120, 120},
        {"an ad longer than the limit keeps its own length", 1800, 1, 0, 1800, 1800},
        {"which another ad never cuts", 1800, 1, 500, 1800, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = std::make_shared<EffectOf>(c.perAd);
        for (int i = 0; i < c.adsAtStart; ++i)
            effect->Handle({});
        Tick(c.secondsRun);
        effect->Handle({});
        EXPECT_EQ(effect->adEffectTime(), c.total);
        EXPECT_EQ(effect->leftTime(), c.left);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(effect->totalTimeKey()), c.total);
        // Halting one second short and then adding the last one pins the end to the exact second.
        Tick(c.left - 1);
        EXPECT_TRUE(effect->GetIsShowAd());
        Tick(1);
        EXPECT_FALSE(effect->GetIsShowAd()) << "it ends when its total has run";
    }
}

TEST_F(AdEffectTest, DoubleIncomeIsOnWhileItsEffectRuns) {
    auto income = std::make_shared<DoubleIncomeAdHandler>();
    income->Handle({});
    EXPECT_TRUE(AdEffectParams::isInDoubleIncomeAdEnhance);
    EXPECT_EQ(income->leftTime(), 1800);
    // The flag has to follow the effect to its end, so the full 1800 seconds of one ad are run.
    Tick(1800);
    EXPECT_FALSE(AdEffectParams::isInDoubleIncomeAdEnhance);
}

TEST_F(AdEffectTest, ALastingEffectContinuesAfterARestartWithTheTimeElapsedSinceItsStart) {
    auto income = std::make_shared<DoubleIncomeAdHandler>();
    // The keys are needed to write the preferences that Init reads, so ResetKey comes first.
    income->ResetKey();
    EXPECT_EQ(income->startTimeKey(), "Halvane.Game.DoubleIncomeAdHandlerStartTimeKey");
    EXPECT_EQ(income->totalTimeKey(), "Halvane.Game.DoubleIncomeAdHandlerTotalTimeKey");
    // A start 600 seconds ago with a total of 1800 leaves 1200, so time spent with the game closed
    // counts as run.
    engine::PlayerPrefs::SetString(income->startTimeKey(),
                                   StoredDateText(engine::WallClock::Now().AddSeconds(-600)));
    engine::PlayerPrefs::SetInt(income->totalTimeKey(), 1800);
    income->Init();
    EXPECT_TRUE(income->GetIsShowAd());
    EXPECT_EQ(income->leftTime(), 1200);

    // One that has run out is cleared.
    auto old = std::make_shared<DoubleIncomeAdHandler>();
    // Both handlers are of the same type and share their keys, so the total of 1800 written above
    // applies here too, and 4000 seconds are past it.
    old->ResetKey();
    engine::PlayerPrefs::SetString(old->startTimeKey(),
                                   StoredDateText(engine::WallClock::Now().AddSeconds(-4000)));
    old->Init();
    EXPECT_FALSE(old->GetIsShowAd());
    EXPECT_EQ(engine::PlayerPrefs::GetString(old->startTimeKey()), "");
}

TEST_F(AdEffectTest, TheRegistryAnswersByTypeAndNamesAMissingHandler) {
    AdEffectHandleMgr* mgr = AdEffectHandleMgr::S();
    // A missing handler answers -1, which sets it apart from the 0 that an instant effect returns
    // further down.
    EXPECT_EQ(mgr->GetLeftTime(AdType::Supply), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Ad handler can't be found: Supply"));
    int called = 0;
    mgr->AddAdHandler(std::make_shared<InstantMethodAdHandler>(AdType::InstantCoin));
    mgr->Handle(AdType::InstantCoin, {Velorn::Run<>([&] { ++called; })});
    // No callback is passed this time, so nothing is run and called stays at 1.
    mgr->Handle(AdType::InstantCoin, {});
    EXPECT_EQ(called, 1);
    EXPECT_EQ(mgr->GetLeftTime(AdType::InstantCoin), 0);
    EXPECT_EQ(AdEffectParams::GetADHPRatio(), 1.0);
}

TEST_F(AdEffectTest, PopAdsShowFirstInFirstOutFiveSecondsApartAndAtMostTwo) {
    PopAdMgr* pop = PopAdMgr::S();
    StepSeconds(1);
    pop->Update();
    EXPECT_EQ(pop->queuedCount(), 0u);
    // The second argument is a wait in clock ticks. After Tick(2) all three have moved from
    // running to queued, but queuing alone sends no event.
    pop->AwakePopAd(AdType::PowerUp, 2);
    pop->AwakePopAd(AdType::SummonGiant, 2);
    pop->AwakePopAd(AdType::Supply, 2);
    EXPECT_EQ(pop->runningCount(), 3u);
    Tick(2);
    EXPECT_EQ(pop->queuedCount(), 3u);
    EXPECT_EQ(pop->runningCount(), 0u);
    EXPECT_TRUE(sent.empty());
    // The shared cool-down has been counting since the first frame.
    for (int frame = 0; frame < 600; ++frame) {
        Step(0.1f);
        pop->Update();
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"OnShowPopAdUI PowerUp", "OnShowPopAdUI SummonGiant"}));
    EXPECT_EQ(pop->queuedCount(), 1u);
    EXPECT_TRUE(log().Contains("Pop ad show ad ui: PowerUp Time: "));
}

TEST_F(AdEffectTest, TheSecondPopAdComesFiveSecondsAfterTheFirst) {
    PopAdMgr* pop = PopAdMgr::S();
    pop->AwakePopAd(AdType::PowerUp, 0);
    pop->AwakePopAd(AdType::SummonGiant, 0);
    // With a wait of 0 a single tick is enough to queue both ads.
    Tick(1);
    std::vector<int> shownAt;
    for (int second = 1; second <= 12; ++second) {
        // Steps of one second let the loop counter serve as the time. The first ad waits out the
        // cool-down as well, so the two appear at 5 and 10.
        Step(1.0f);
        pop->Update();
        if (sent.size() > shownAt.size()) shownAt.push_back(second);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{5, 10}));
}

TEST_F(AdEffectTest, TheTimingTableWakesBothPositionsAndKeepsTheLaterCoolDownInItsLimits) {
    AdTimeControl* control = AdTimeControl::S();
    control->StartPopAd();
    EXPECT_EQ(PopAdMgr::S()->runningCount(), 2u);
    EXPECT_EQ(AdTimeControl::m_AdTimeDic[1], 90);
    EXPECT_EQ(control->_1PostionID, 2);
    // Adding 100 to position 1 ends at the upper limit of 120, and taking 100 from position 2 ends
    // at the lower limit of 40.
    control->AddPositionTime(1, 100);
    EXPECT_EQ(AdTimeControl::m_AdTimeDicStart[1], 120);
    control->AddPositionTime(2, -100);
    EXPECT_EQ(AdTimeControl::m_AdTimeDicStart[2], 40);
    control->AddPositionTime(3, 10);
    EXPECT_EQ(PopAdMgr::S()->runningCount(), 4u);
}

TEST_F(AdEffectTest, MainTasksAreRecordedOnceAndAMissingOneIsNamed) {
    MainTaskData tasks;
    tasks.OnTaskFinished(4);
    // Finishing the same task again must not add a second entry, or the later lookup by id would
    // have two to choose from.
    tasks.OnTaskFinished(4);
    EXPECT_EQ(tasks.finishedTaskList.size(), 1u);
    tasks.OnTaskRewardClaimed(4);
    EXPECT_TRUE(tasks.GetMainTaskItemData(4)->isRewardClaimed);
    // Task 9 was never finished, so claiming its reward logs an error that carries the number.
    tasks.OnTaskRewardClaimed(9);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "OnTaskRewardClaimed, task not found in list : 9"));
}

}  // namespace
