/*
 * Plays the game of picking the star among several symbols, from the panel that loads it to the
 * win or the reload. The scene is registered under the name of another small game, and a one-entry
 * schedule leads the panel there. A wrong symbol shows the loss and brings a fresh scene, so the
 * game is looked up again after each wait. A second test checks how a screen point is turned into
 * canvas units.
 */
#include "game/levels/smallgames/find_the_star_mgr.h"

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/small_game_panel.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

class FindTheStarTest : public LevelRoadTest {
  protected:
    // The stand-in plays the scenes no small game of their own has taken yet; here it stands in
    // for WipePhone.
    void SetUp() override {
        LevelRoadTest::SetUp();
        RegisterStandInSmallGameScene(std::string(EnumName(SceneNameStruct::WipePhone)));
        UseSchedule(
            R"({"dataList": [], "SceneSmallGameDataList": [{"LoadLevelNumber": 1, "SmallGameDataList": [
            {"gameName": "SmallGameName_FindTheStar", "SceneName": 13, "isShowAgainBtn": true,
             "LoadGameObjIndex": 0}]}]})");
    }
    static FindTheStarMgr* Game() { return engine::GameObject::FindObjectOfType<FindTheStarMgr>(); }
    // Taps symbol `index` of the variant on show.
    static void Tap(int index) {
        for (const engine::Ref<engine::GameObject>& variant : Game()->goList) {
            // Only the shown variant is tapped; the hidden ones are passed over.
            if (!variant->activeSelf()) continue;
            variant->FindChild("Symbol" + std::to_string(index))->GetComponent<engine::Button>()->Press();
        }
        Step();
    }
    static bool ButtonsShown() {
        return Find<SmallGamePanel>(UIID::SmallGamePanel)->m_JumpBtn->gameObject()->activeSelf();
    }
};

TEST_F(FindTheStarTest, AWrongSymbolLosesAndReloadsTheGameAndTheStarWinsIt) {
    // After chat level 1 the first variant, moon, star, sun.
    SetLevel(2);
    OpenTop(UIID::SmallGamePanel);
    Step();
    ASSERT_TRUE(Game());
    EXPECT_EQ(Find<SmallGamePanel>(UIID::SmallGamePanel)->m_TitleText->text,
              Velorn::TDLanguageTable::Get("SmallGameName_FindTheStar"));
    // Symbol 1 is the star, which would win a running game; before the start the tap must change
    // nothing.
    Tap(1);
    EXPECT_FALSE(Game()->isOver()) << "not started yet";

    StepSeconds(0.5f);
    Tap(0);
    EXPECT_EQ(Game()->m_PromptText->text, Velorn::TDLanguageTable::Get("FindTheStar_Missed"));
    EXPECT_FALSE(ButtonsShown()) << "hidden while the loss shows";
    StepSeconds(1.0f);
    ASSERT_TRUE(Game());
    // The lookup now finds the reloaded game, whose prompt is back in place of the loss text.
    EXPECT_EQ(Game()->m_PromptText->text, Velorn::TDLanguageTable::Get("FindTheStar_Prompt"))
        << "a fresh scene";
    EXPECT_FALSE(Game()->isOver());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));

    // The new scene has its own wait before taps count, just as the first had.
    StepSeconds(0.6f);
    Tap(1);
    Step();
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("1"), 1);
    Step();
    EXPECT_EQ(Game(), nullptr) << "the scene went with the win";
}

TEST_F(FindTheStarTest, AScreenPointIsFoundOnTheGamesCanvas) {
    SetLevel(2);
    OpenTop(UIID::SmallGamePanel);
    Step();
    ASSERT_TRUE(Game());
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    engine::Vector2 middle = Game()->GetUIPos({w / 2, h / 2});
    EXPECT_NEAR(middle.x, 0, 0.5f);
    EXPECT_NEAR(middle.y, 0, 0.5f);
    // A quarter of the screen to the right of the middle is a quarter of the canvas's 750 units,
    // 187.5, whatever the screen's width in pixels.
    engine::Vector2 right = Game()->GetUIPos({w / 2 + w / 4, h / 2});
    EXPECT_NEAR(right.x, 750.0f / 4, 0.5f) << "in the canvas's own units";
    Game()->CanvasCamera = nullptr;
    // Without a camera the same point, which gave 187.5 above, yields 0.
    EXPECT_EQ(Game()->GetUIPos({w / 2 + w / 4, h / 2}).x, 0);
}

}  // namespace
