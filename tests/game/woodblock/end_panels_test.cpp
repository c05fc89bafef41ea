// The lose panel and the end panel over a stuck board: continuing with single blocks, giving up
// and starting the next game, with what the record keeps across a restart; and the lose panel's
// picture of the stuck pieces.
#include <gtest/gtest.h>

#include "engine/render/canvas_renderer.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/woodblock/game_end_panel.h"
#include "game/woodblock/lose_panel.h"
#include "game/woodblock/render_cam_mgr.h"
#include "wood_panel_fixture.h"

using Halvane::Game::EventID;
using Halvane::Game::GameEndPanel;
using Halvane::Game::LosePanel;
using Halvane::Game::UIID;
using woodblock_testing::BoardText;
using woodblock_testing::kBar3;
using woodblock_testing::kCheckerBoard;
using woodblock_testing::kSquare;

namespace {

// Records the two events these tests count, from before the mode starts, and offers Stuck() as the
// common way into the lose panel.
class EndPanelsTest : public woodblock_testing::WoodPanelTest {
  protected:
    void SetUp() override {
        WoodPanelTest::SetUp();
        Listen(EventID::OnLosePanelClick);
        Listen(EventID::OnPopChange);
    }
    // A board where nothing fits: the lose panel opens after the lose view.
    LosePanel* Stuck() {
        StartMode();
        // On a checkerboard no two free cells share an edge, so neither a bar nor a square fits,
        // while a single block still would. That is what lets the game go on after single blocks
        // are handed out.
        Deal(kCheckerBoard, {kBar3, kSquare, kBar3});
        Step();
        // The lose view, then the panel's show.
        StepSeconds(2.5f);
        // The result is null when the panel did not open, so callers assert on it before they
        // touch its widgets.
        return Find<LosePanel>(UIID::LosePanel);
    }
};

TEST_F(EndPanelsTest, WithoutAVideoTheLosePanelStaysAndWithOneTheBoardPlaysOnWithSingleBlocksThatAreSaved) {
    LosePanel* panel = Stuck();
    ASSERT_NE(panel, nullptr);
    // Without a video the press must leave no trace: the panel stays, no click event goes out and
    // nothing is reported. The same things are then expected to change once the reward arrives.
    panel->m_ChangePuzzleButton->Press();
    StepFrames(2);
    EXPECT_TRUE(IsOpen(UIID::LosePanel)) << "no video could be shown";
    EXPECT_TRUE(Payloads(EventID::OnLosePanelClick).empty());
    EXPECT_EQ(analytics->Count("w_fail_trig"), 0u);

    // Calls the reward callback directly in place of a watched video. Its click event carries 0
    // for going on; the quit button in the next test sends 1.
    panel->OnRewardAdSuccess(true);
    EXPECT_EQ(Payloads(EventID::OnLosePanelClick), (std::vector<std::string>{"[0]"}));
    EXPECT_GT(analytics->Count("w_fail_trig"), 0u);
    StepFrames(2);
    EXPECT_FALSE(IsOpen(UIID::LosePanel));
    EXPECT_EQ(State(), "Game");
    StepSeconds(0.5f);
    DragToCell(0, {0, 0});
    EXPECT_EQ(BoardText(model())[9], "##.#.#.#.#") << "a single block fills a gap";
    // The save comes after the drop, so that the record holds the placed block and the two unused
    // ones before the restart.
    Halvane::Game::GameDataMgr::S()->Save();

    Restart();
    StartMode();
    EXPECT_EQ(BoardText(model())[9], "##.#.#.#.#");
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 2u) << "the two single blocks left";
}

TEST_F(EndPanelsTest, GivingUpEndsTheGameAndTheEndPanelStartsTheNextWithThePropsSaved) {
    // The counts are noted before the game is lost, because the end panel's grant is checked after
    // the restart as a difference from them.
    const int bombs = record().bomCount, turns = record().rotateCount, clears = record().clearerCount;
    LosePanel* panel = Stuck();
    ASSERT_NE(panel, nullptr);
    // The current score is set below the best one on purpose: 900 against 1000 leads to the
    // smaller grant of 2, where reaching the best would give 4.
    model().CurScore = 900;
    model().BestScore = 1000;
    panel->m_QuitButton->Press();
    EXPECT_EQ(Payloads(EventID::OnLosePanelClick), (std::vector<std::string>{"[1]"}));
    EXPECT_GT(analytics->Count("w_restart_click"), 0u);
    StepFrames(2);
    EXPECT_FALSE(IsOpen(UIID::LosePanel));
    EXPECT_EQ(State(), "Over");
    // The end panel is looked up only after the Over state has had 3.1 seconds; two frames after
    // the quit, just the state is checked.
    StepSeconds(3.1f);
    auto* end = Find<GameEndPanel>(UIID::GameEndPanel);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_CurScoreText->text, "900");
    EXPECT_EQ(end->m_BestScoreText->text, "1000");
    EXPECT_EQ(end->m_BomCountText->text, "+2");
    // This must be an ASSERT, since the next expectation indexes the first entry and would read
    // past the end of an empty list.
    ASSERT_EQ(analytics->ParamsOf("game_end").size(), 1u);
    EXPECT_EQ(analytics->ParamsOf("game_end")[0], (Velorn::EventParams{{"start_type", "failure"},
                                                        {"game_type", "specialLevel"},
                                                        {"game_id", "10086"},
                                                        {"is_win", "false"},
                                                        {"end_type", "failure"},
                                                        {"game_detail", "null"}}));

    end->m_NextBtn->Press();
    // The latest game_start is the one that counts here: back() skips those sent when the mode was
    // first started.
    EXPECT_EQ(analytics->ParamsOf("game_start").back(), (Velorn::EventParams{{"start_type", "failureRestartGame"},
                                                              {"game_type", "specialLevel"},
                                                              {"game_id", "10086"}}));
    EXPECT_EQ(analytics->ParamsOf("w_skill_get"),
              (std::vector<Velorn::EventParams>{{{"item", "1"}, {"type", "1"}, {"number", "2"}},
                                                {{"item", "2"}, {"type", "1"}, {"number", "2"}}}));
    EXPECT_EQ(Payloads(EventID::OnPopChange), (std::vector<std::string>{"[]"}));
    StepFrames(3);
    EXPECT_FALSE(IsOpen(UIID::GameEndPanel));
    EXPECT_EQ(State(), "Game");
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 3u) << "the next game has a new set";
    Halvane::Game::GameDataMgr::S()->Save();

    Restart();
    EXPECT_EQ(record().bomCount, bombs + 2);
    EXPECT_EQ(record().rotateCount, turns + 2);
    EXPECT_EQ(record().clearerCount, clears + 2);
    // The finished game's score stays in the record as the last score, while the new game below
    // starts with an empty board and a score of 0.
    EXPECT_EQ(record().lastScore, 900);
    EXPECT_EQ(record().bastScore, 1000);
    StartMode();
    EXPECT_EQ(BoardText(model()), woodblock_testing::kEmptyBoard);
    EXPECT_EQ(model().CurScore, 0);
}

TEST_F(EndPanelsTest, TheEndPanelGrantsMoreForReachingTheBest) {
    struct Case {
        int last, best;
        const char* grant;
        const char* item;
    };
    // The grant depends on whether the last score reaches the best: 900 of 1000 gives 2 of each
    // prop and reports item 1, while 1000 of 1000 already counts as reached and gives 4 with item
    // 2.
    const Case cases[] = {{900, 1000, "+2", "1"}, {1000, 1000, "+4", "2"}, {1500, 1500, "+4", "2"}};
    StartMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        // The scores are written to the record, not to the model that is handed to the panel, and
        // the grant follows them.
        record().lastScore = c.last;
        record().bastScore = c.best;
        // The reports are cleared for each case, or the second case would find two w_play_end
        // entries and fail the comparison with a single one.
        analytics->sent.clear();
        auto* end = Open<GameEndPanel>(UIID::GameEndPanel, engine::ObjectArray{&model()});
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->m_BomCountText->text, c.grant);
        EXPECT_EQ(end->m_RotateCountText->text, c.grant);
        EXPECT_EQ(end->m_ClearCountText->text, c.grant);
        EXPECT_EQ(analytics->ParamsOf("w_play_end"), (std::vector<Velorn::EventParams>{{{"item", c.item}}}));
        // The panel is closed and two frames pass before the next case, so that each case opens it
        // afresh with its own scores.
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::GameEndPanel);
        StepFrames(2);
    }
}

TEST_F(EndPanelsTest, TheLosePanelShowsTheStuckPiecesAsTheRenderCameraFilmsThem) {
    LosePanel* panel = Stuck();
    ASSERT_NE(panel, nullptr);
    RenderCamMgr* films = RenderCamMgr::Find();
    ASSERT_NE(films, nullptr);
    ASSERT_NE(films->GetTexture(), nullptr);
    EXPECT_EQ(panel->m_RawImg->texture, films->GetTexture());
    StepSeconds(1.0f);
    // The screen picture films into the target as it draws the panel.
    engine::CanvasRenderer::Render();
    const engine::RenderTexture& target = *films->GetTexture();
    // The target must have pixels before any are read; this also shows that the render call above
    // did film something.
    ASSERT_FALSE(target.pixels().empty());
    // The middle piece (the square) lies at the middle of the film; the film's corners are clear.
    const engine::Color32 middle = target.GetPixel32(target.width() / 2 + 3, target.height() / 2 - 3);
    EXPECT_GT(middle.a, 200);
    EXPECT_EQ(target.GetPixel32(0, 0).a, 0);
    EXPECT_EQ(target.GetPixel32(target.width() - 1, target.height() - 1).a, 0);
    // Walks the middle row of the film and counts the columns that are nearly opaque, with an
    // alpha above 200. In a film 400 pixels wide, the count must lie between 101 and 299: enough
    // for three pieces, too few for one unbroken strip.
    int blockColumns = 0;
    for (int x = 0; x < target.width(); ++x)
        blockColumns += target.GetPixel32(x, target.height() / 2).a > 200 ? 1 : 0;
    EXPECT_GT(blockColumns, target.width() / 4) << "the three pieces are filmed";
    EXPECT_LT(blockColumns, target.width() * 3 / 4) << "with gaps between them";

    const std::shared_ptr<engine::Sprite> sprite = films->GetRenderSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), films->GetTexture()) << "the sprite shares the target";
    // The sprite spans the full width of the target and is centred on its pivot, so it shows the
    // whole film and not a cut of it.
    EXPECT_EQ(sprite->rect().width, static_cast<float>(target.width()));
    EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0.5f}));
}

}  // namespace
