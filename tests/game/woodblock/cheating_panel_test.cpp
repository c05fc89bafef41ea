/*
 * Presses the puzzle editor's own toggles and buttons and checks what comes out: the settings it
 * sends, the milestone event, and the board and pieces the running game ends up with. The fixture
 * records OnMapSettings from before each test, so a test can count the sends. Both tests skip
 * themselves when CheatingPanel::Allowed() is false, so such a build reports them as skipped and
 * not as failed.
 */
#include "game/woodblock/cheating_panel.h"

#include <gtest/gtest.h>

#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "game/shell/ids/event_id.h"
#include "wood_panel_fixture.h"

using Halvane::Game::CheatingPanel;
using Halvane::Game::EventID;
using Halvane::Game::UIID;
using woodblock_testing::BoardText;

namespace {

class CheatingPanelTest : public woodblock_testing::WoodPanelTest {
  protected:
    void SetUp() override {
        WoodPanelTest::SetUp();
        Listen(EventID::OnMapSettings);
    }
};

TEST_F(CheatingPanelTest, TickedCellsAndPiecesAreLoadedIntoTheRunningBoard) {
    if (!CheatingPanel::Allowed()) GTEST_SKIP() << "the editor acts only in debug builds or with its setting";
    StartMode();
    auto* panel = Open<CheatingPanel>(UIID::CheatingPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_MapToggleC->childCount(), 100u);
    ASSERT_EQ(panel->m_PuzzleToggles.size(), 3u);
    for (const auto& container : panel->m_Puzzle_C)
        EXPECT_EQ(container->childCount(), 25u);
    // Row 0 is the top row: [0][3] is the cell (3, 9).
    panel->m_MapToggles[0][3]->isOn(true);
    // Toggle rows count down from the top while a cell's y counts up, so [9][0] is the cell (0, 0)
    // and shows up in the last line of BoardText.
    panel->m_MapToggles[9][0]->isOn(true);
    panel->m_PuzzleToggles[1][2][2]->isOn(true);
    panel->m_PuzzleToggles[1][2][3]->isOn(true);
    panel->m_ConfirmButton->Press();
    EXPECT_EQ(Payloads(EventID::OnMapSettings).size(), 1u);
    const WoodenblockSettingData& sent = *panel->m_woodenblockSettingData;
    EXPECT_TRUE(sent.mapToggles[0][3]);
    // The mirrored index must stay clear: swapping row and column would turn the tick at [0][3]
    // into one at [3][0].
    EXPECT_FALSE(sent.mapToggles[3][0]);
    EXPECT_TRUE(sent.puzzleToggles[1][2][3]);
    EXPECT_FALSE(sent.puzzleToggles[0][2][2]);
    StepFrames(2);
    EXPECT_FALSE(IsOpen(UIID::CheatingPanel));
    EXPECT_EQ(BoardText(model())[0], "...#......");
    EXPECT_EQ(BoardText(model())[9], "#.........");
    // Three piece grids are sent, but a grid without a tick gives no piece, so the list holds one
    // entry and not three.
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 1u) << "only the second piece was ticked";
}

TEST_F(CheatingPanelTest, TheWithdrawalButtonReportsTheWithdrawalMilestoneWithoutPayload) {
    if (!CheatingPanel::Allowed()) GTEST_SKIP() << "the editor acts only in debug builds or with its setting";
    std::vector<engine::ObjectArray> sent;
    Velorn::EventSystem::S()->Register(Velorn::SDKEventID::OnWithDrawTaskSuccess,
                                       [&](int, const engine::ObjectArray& p) { sent.push_back(p); });
    // The mode is not started here, because the button must report without a running board.
    auto* panel = Open<CheatingPanel>(UIID::CheatingPanel);
    ASSERT_NE(panel, nullptr);
    panel->m_SuccessWithDraw->Press();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].empty());
    EXPECT_TRUE(IsOpen(UIID::CheatingPanel)) << "only the confirmation closes the editor";
}

}  // namespace
