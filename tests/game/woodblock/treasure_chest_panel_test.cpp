/*
 * Checks the treasure chest from the countdown reaching zero to the panel closing again. The coins
 * are drawn and added to the record as the panel opens; pressing the collect button just repeats
 * the total, plays the cash effect and starts the delayed close, which restarts the countdown and
 * lets the board play on. The amount is random within the table's Box row, so the tests read it
 * from the panel and compare with that. Presses come after 2.6 s, when the button has started to
 * take taps.
 */
#include "game/woodblock/treasure_chest_panel.h"

#include <gtest/gtest.h>

#include "game/shell/ids/event_id.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "wood_panel_fixture.h"

using Halvane::Game::EventID;
using Halvane::Game::TreasureChestDataMgr;
using Halvane::Game::TreasureChestPanel;
using Halvane::Game::UIID;

namespace {

class TreasureChestPanelTest : public woodblock_testing::WoodPanelTest {
  protected:
    void SetUp() override {
        WoodPanelTest::SetUp();
        StartMode();
        Listen(EventID::OnChangeTreasure);
        Listen(EventID::CollectTreasure);
    }
    // Reads the stored record and not the chest manager's working copy, so the checks prove that
    // the coins were saved.
    int Coins() { return record().treasureChestData->m_TreasureCount; }
};

TEST_F(TreasureChestPanelTest, TheCoinsArePaidAsThePanelOpensAndBothNoticesCarryTheSameTotal) {
    record().treasureChestData->m_TreasureCount = 100;
    // The record and the manager's working copy are set alike, because the manager writes its copy
    // back into the record.
    TreasureChestDataMgr::S()->m_TreasureCount = 100;
    auto* panel = Open<TreasureChestPanel>(UIID::TreasureChestPanel);
    ASSERT_NE(panel, nullptr);
    const int paid = panel->m_CurTreasureCount;
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 50);
    EXPECT_EQ(Coins(), 100 + paid);
    EXPECT_EQ(panel->m_TotalTreasureCount, 100 + paid);
    EXPECT_EQ(panel->m_TreasureText->text, std::to_string(paid));
    EXPECT_EQ(TreasureChestDataMgr::S()->m_TreasureCount, 100 + paid) << "the chest manager adopts the total";
    ASSERT_EQ(analytics->ParamsOf("w_gift_get").size(), 1u);
    EXPECT_EQ(analytics->ParamsOf("w_gift_get")[0].back(),
              (std::pair<std::string, std::string>{"number", std::to_string(paid)}));

    // The button takes taps from some point between 2.3 s and 2.6 s after opening.
    StepSeconds(2.6f);
    panel->m_TreasureButton->Press();
    const std::string total = "[" + std::to_string(100 + paid) + "]";
    // One notice comes from opening and one from collecting. Both carry the total, so with 30
    // coins paid each reads [130], and the second leaves the coins as they are.
    EXPECT_EQ(Payloads(EventID::OnChangeTreasure), (std::vector<std::string>{total, total}));
    EXPECT_EQ(Coins(), 100 + paid) << "collecting pays nothing more";
}

TEST_F(TreasureChestPanelTest, TheBoxShowsFirstAndTheCollectButtonTakesTapsOnlyOnceTheContentIsOut) {
    auto* panel = Open<TreasureChestPanel>(UIID::TreasureChestPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_BoxFx->activeSelf());
    EXPECT_FALSE(panel->m_BackGround->activeSelf());
    // The content starts at scale 0 behind the box effect and has grown to 1 by the time the
    // button works.
    EXPECT_EQ(panel->m_MainPanel->localScale().x, 0);
    EXPECT_FALSE(panel->m_TreasureButton->interactable());
    StepSeconds(2.3f);
    EXPECT_FALSE(panel->m_TreasureButton->interactable()) << "not at 2.3 s";
    StepSeconds(0.3f);
    EXPECT_TRUE(panel->m_TreasureButton->interactable()) << "at 2.6 s";
    EXPECT_FALSE(panel->m_BoxFx->activeSelf());
    EXPECT_TRUE(panel->m_BackGround->activeSelf());
    EXPECT_FLOAT_EQ(panel->m_MainPanel->localScale().x, 1);
    EXPECT_EQ(panel->m_MainPanel->anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(TreasureChestPanelTest,
       CollectingShowsTheCashAndClosesLaterWithTheCountdownRestartedAndTheBoardPlaying) {
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
    auto* panel = Open<TreasureChestPanel>(UIID::TreasureChestPanel);
    ASSERT_NE(panel, nullptr);
    StepSeconds(2.6f);
    // A low value, so that the 3600 found after closing shows a restart and not a countdown that
    // merely ran on.
    TreasureChestDataMgr::S()->m_LeftCountDown = 7;
    panel->m_TreasureButton->Press();
    EXPECT_FALSE(panel->m_TreasureButton->interactable());
    EXPECT_TRUE(panel->m_CashFx->activeSelf());
    // Closing is delayed: the panel is still open 2.3 s after the press and gone by 2.7 s, and the
    // board stays in Wait meanwhile.
    StepSeconds(2.3f);
    EXPECT_TRUE(IsOpen(UIID::TreasureChestPanel));
    EXPECT_EQ(State(), "Wait");
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen(UIID::TreasureChestPanel));
    EXPECT_EQ(TreasureChestDataMgr::S()->m_LeftCountDown, 3600);
    // The board's state changes one frame after the panel has closed.
    Step();
    EXPECT_EQ(State(), "Game");
}

TEST_F(TreasureChestPanelTest, ACountdownAtZeroDuringPlayOpensTheChestAndHoldsTheBoard) {
    TreasureChestDataMgr::S()->m_LeftCountDown = 0;
    StepFrames(3);
    EXPECT_TRUE(IsOpen(UIID::TreasureChestPanel));
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(Payloads(EventID::CollectTreasure), (std::vector<std::string>{"[]"}));
    // The countdown restarts as the chest opens, so the zero does not go on triggering; the
    // closing panel restarts it once more.
    EXPECT_EQ(TreasureChestDataMgr::S()->m_LeftCountDown, 3600);
}

TEST_F(TreasureChestPanelTest, AChestDueWhileAPanelHoldsTheBoardOpensOnlyOnceTheBoardPlaysAgain) {
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
    Step();
    // The chest is due, but in Wait the board does not act on it. The zero is kept, and the chest
    // opens soon after Game returns.
    TreasureChestDataMgr::S()->m_LeftCountDown = 0;
    StepFrames(3);
    EXPECT_FALSE(IsOpen(UIID::TreasureChestPanel));
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
    StepFrames(3);
    EXPECT_TRUE(IsOpen(UIID::TreasureChestPanel));
}

TEST_F(TreasureChestPanelTest, ATableWithoutTheChestRowPaysNothingAndLogsAnError) {
    // With no Box row there is no range to draw from, so the amount is 0; the panel still opens.
    UseWoodgame({{"2", "FreeTime", "3", "3"}});
    const int before = Coins();
    auto* panel = Open<TreasureChestPanel>(UIID::TreasureChestPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_CurTreasureCount, 0);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Box"));
}

}  // namespace
