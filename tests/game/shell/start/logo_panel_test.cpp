/*
 * Checks the logo panel's one-second timer and its progress bar in a small world with just the
 * panel parts registered. Opening the panel passes it a callback, the next step runs its open hook
 * and posts the timer, and the callback raises a counter when the time is up. Timers are watched
 * from outside by their ids, and progress is fed in through the event system, as the loading
 * code's events would arrive.
 */
#include "game/shell/start/logo_panel.h"

#include "engine/core/time.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/modules/ui_data_module.h"
#include "game/shell/ids/ui_id.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;

namespace {

class LogoPanelTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The templates and the panel's data have to be registered before UIMgr can open it.
        Velorn::RegisterFrameworkUITemplates();
        RegisterLogoPanelTemplate();
        UIDataModule::RegisterStaticPanel();
    }
    void Open() {
        // The callback travels as the first entry of the panel's open arguments.
        Velorn::UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr,
                                         engine::ObjectArray{Velorn::Run<>([this] { ++finished; })});
    }
    static LogoPanel* Logo() {
        return dynamic_cast<LogoPanel*>(Velorn::UIMgr::S()->FindPanel(UIID::LogoPanel));
    }
    // Whether the timer of that id would still fire.
    static bool Pending(int id) {
        Velorn::Timer::TimeItem* item = Velorn::Timer::TimeItem::GetTimeItemByID(id);
        return item && item->isEnable();
    }
    // A timer that stays pending through the test: the timers posted between two marks are those
    // of the steps between them.
    static int Mark() {
        // At 1000 s this timer outlasts the few seconds a test steps through, so it is useful
        // purely for its id.
        return Velorn::Timer::S()->Post2Really(Velorn::Run<int>([](int) {}), 1000.0f);
    }
    static int PendingBetween(int from, int to) {
        int pending = 0;
        // Both marks are left out: between marks 7 and 10 the ids 8 and 9 are looked at. This
        // relies on ids being handed out in rising order.
        for (int id = from + 1; id < to; ++id)
            pending += Pending(id) ? 1 : 0;
        return pending;
    }
    static void Progress(const engine::ObjectArray& payload) {
        Velorn::EventSystem::S()->Send(EventID::OnUpdateLoadProgress, payload);
    }
    int finished = 0;
};

TEST_F(LogoPanelTest, TheTimerStartsAtTheNextReSortAndReportsOnceAfterOneSecondOfUnscaledTime) {
    Open();
    ASSERT_NE(Logo(), nullptr);
    EXPECT_FALSE(Logo()->m_ShowTimer) << "the open hook waits for the re-sort";
    Step();
    EXPECT_TRUE(Logo()->m_ShowTimer);
    EXPECT_FLOAT_EQ(Logo()->m_ProgressBar->fillAmount(), 0.0f);
    // Game time stands still; the logo counts unscaled time.
    engine::Time::timeScale(0);
    // 0.95 s is just short of the second, and the 0.1 s that follows makes 1.05 s.
    StepSeconds(0.95f);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Logo()->m_ShowTimer);
    // A further two seconds would show a timer that repeats.
    StepSeconds(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(LogoPanelTest, OpeningAgainCancelsThePendingTimerAndStartsAFullOne) {
    const int from = Mark();
    Open();
    Step();
    StepSeconds(0.6f);
    Open();
    Step();
    EXPECT_TRUE(Logo()->m_ShowTimer);
    // Two timers were posted since the first mark, one for each opening, and just the later one
    // may still be pending.
    EXPECT_EQ(PendingBetween(from, Mark()), 1) << "the first wait is cancelled";
    StepSeconds(0.9f);
    EXPECT_EQ(finished, 0) << "1.5 s after the first open, 0.9 s after the second";
    StepSeconds(0.15f);
    EXPECT_EQ(finished, 1);
}

TEST_F(LogoPanelTest, ClosingThePanelCancelsItsPendingTimer) {
    const int from = Mark();
    Open();
    Step();
    StepSeconds(0.5f);
    // The end mark is taken before closing, so the same range of ids is counted before and after.
    const int to = Mark();
    LogoPanel* logo = Logo();
    ASSERT_TRUE(logo->m_ShowTimer);
    ASSERT_EQ(PendingBetween(from, to), 1);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    // Closing cancels the timer at once, while the panel object can still be read; FindPanel is
    // checked after further steps.
    EXPECT_FALSE(logo->m_ShowTimer);
    EXPECT_EQ(PendingBetween(from, to), 0);
    StepSeconds(2);
    EXPECT_EQ(Logo(), nullptr);
    EXPECT_EQ(finished, 0);
}

TEST_F(LogoPanelTest, LoadProgressAddsUpOnTheBarWithinZeroToOneUntilThePanelCloses) {
    Open();
    Step();
    LogoPanel* logo = Logo();
    Progress({0.25f});
    Progress({0.25f});
    EXPECT_FLOAT_EQ(logo->m_ProgressBar->fillAmount(), 0.5f);
    // Even a text that looks like a number is not converted.
    Progress({std::string("0.5")});
    Progress({});
    EXPECT_FLOAT_EQ(logo->m_Percent, 0.5f) << "a payload that is not a number is ignored";
    // 0.5 + 0.75 would be 1.25 and is held at 1; the next step, 1 - 3 = -2, is held at 0.
    Progress({0.75f});
    EXPECT_FLOAT_EQ(logo->m_Percent, 1.0f);
    Progress({-3.0f});
    EXPECT_FLOAT_EQ(logo->m_Percent, 0.0f);
    EXPECT_FLOAT_EQ(logo->m_ProgressBar->fillAmount(), 0.0f);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    // Progress sent after closing must no longer reach the panel.
    Progress({0.5f});
    Step();
    EXPECT_EQ(Logo(), nullptr);
}

TEST_F(LogoPanelTest, WithoutACallbackTheTimerStillRunsAndNothingIsCalled) {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::LogoPanel);
    Step();
    EXPECT_TRUE(Logo()->m_ShowTimer);
    StepSeconds(1.5f);
    EXPECT_FALSE(Logo()->m_ShowTimer);
}

}  // namespace
