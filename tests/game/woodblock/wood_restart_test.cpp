// What the next start finds after the game was saved and left: the board, the pieces and the prop
// counts as the screen showed them, whatever the player did last.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/shell/record/game_data_mgr.h"
#include "game/woodblock/lose_panel.h"
#include "game/woodblock/main_pop_btns.h"
#include "wood_panel_fixture.h"

using namespace woodblock_testing;
using Halvane::Game::UIID;

namespace {

using Cells2 = std::vector<std::pair<int, int>>;

class WoodRestartTest : public WoodPanelTest {
  protected:
    WoodMainPanel& hud() { return *ctrl().m_MainGamePanel; }

    // The board as its block views show it ('#' a block still in place), top row first.
    std::vector<std::string> BoardShown() {
        std::vector<std::string> rows(10, std::string(10, '.'));
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                const WoodenBlockBase* view = ctrl().m_WoodenBlockBase[x][y].get();
                if (view && !view->isDestroyed) rows[static_cast<size_t>(9 - y)][static_cast<size_t>(x)] = '#';
            }
        }
        return rows;
    }
    std::array<Cells2, 3> SlotsShown() { return {SlotCells(0), SlotCells(1), SlotCells(2)}; }
    // The HUD's bomb, rotator and clearer counts.
    std::array<std::string, 3> CountsShown() {
        return {hud().m_MainBombBtn->m_PopCount->text, hud().m_MainRotateBtn->m_PopCount->text,
                hud().m_MainClearBtn->m_PopCount->text};
    }
    // Saved as leaving the game saves it, and started again on the same data folder.
    void SaveAndRestart() {
        Halvane::Game::GameDataMgr::S()->Save();
        Restart();
        StartMode();
        StepFrames(3);
    }

  public:
    // Nothing fits, and the lose panel's reward swaps the pieces for three single blocks.
    void ContinueAfterALoss() {
        StartMode();
        Deal(kCheckerBoard, {kBar3, kSquare, kBar3});
        Step();
        StepSeconds(2.5f);  // the lose view, then the panel's show
        auto* panel = Find<Halvane::Game::LosePanel>(UIID::LosePanel);
        ASSERT_NE(panel, nullptr);
        panel->OnRewardAdSuccess(true);
        StepSeconds(0.5f);  // the single blocks reach their slots
        ASSERT_EQ(State(), "Game");
        ASSERT_EQ(SlotCells(0), Cells(Piece(kOne)));
    }
    // The rotator stands the bar up; the player thinks better of it and cancels.
    void CancelATurn() {
        record().rotateCount = 1;
        StartMode();
        Deal(kEmptyBoard, {kBar3, kSquare, kOne});
        hud().m_MainRotateBtn->m_UseButton->Press();
        TapSlot(0);
        ASSERT_NE(SlotCells(0), Cells(Piece(kBar3))) << "the bar stands";
        hud().m_MainRotateBtn->m_CancelBtn->Press();
        Step();
        ASSERT_EQ(SlotCells(0), Cells(Piece(kBar3)));
    }
    // The clearer deals a new set and takes one prop off.
    void UseTheClearer() {
        record().clearerCount = 2;
        StartMode();
        Deal(kEmptyBoard, {kBar3, kBar3, kBar3});
        hud().m_MainClearBtn->m_UseButton->Press();
        Step();
        ASSERT_EQ(hud().m_MainClearBtn->m_PopCount->text, "1");
    }
};

struct RestartCase {
    const char* name;
    void (WoodRestartTest::*play)();
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

class WoodRestartCase : public WoodRestartTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(WoodRestartCase, TheNextStartShowsWhatTheScreenShowedAndPlaysOn) {
    (this->*GetParam().play)();
    if (HasFatalFailure()) return;
    const std::vector<std::string> board = BoardShown();
    const std::array<Cells2, 3> slots = SlotsShown();
    const std::array<std::string, 3> counts = CountsShown();

    SaveAndRestart();
    EXPECT_EQ(BoardShown(), board);
    for (size_t k = 0; k < slots.size(); ++k)
        EXPECT_EQ(SlotsShown()[k], slots[k]) << "slot " << k;
    EXPECT_EQ(CountsShown(), counts);
    EXPECT_EQ(State(), "Game");
    EXPECT_TRUE(journal.Of("42").empty()) << "the game is not lost at once";
}

INSTANTIATE_TEST_SUITE_P(LastMoves, WoodRestartCase,
                         testing::Values(RestartCase{"ContinueAfterALoss", &WoodRestartTest::ContinueAfterALoss},
                                         RestartCase{"CancelATurn", &WoodRestartTest::CancelATurn},
                                         RestartCase{"UseTheClearer", &WoodRestartTest::UseTheClearer}),
                         [](const testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

TEST_F(WoodRestartTest, ATurnNotYetPaidForIsNotKeptByARestart) {
    record().rotateCount = 1;
    StartMode();
    Deal(kEmptyBoard, {kBar3, kSquare, kOne});
    hud().m_MainRotateBtn->m_UseButton->Press();
    TapSlot(0);
    ASSERT_NE(SlotCells(0), Cells(Piece(kBar3)));

    // Left with the rotator still armed: the turn was never paid for.
    SaveAndRestart();
    EXPECT_EQ(SlotCells(0), Cells(Piece(kBar3))) << "the bar lies as it was drawn";
    EXPECT_EQ(record().rotateCount, 1);
}

}  // namespace
