/*
 * Opens the level map at chosen levels and checks its pages, the look of its markers and where its
 * buttons lead. SetLevel comes before each opening, because the map lays itself out for the level
 * in the record, and a frame runs before the panel is looked up. The tests then press a button and
 * read the open panels, the record, the log and the analytics recorder. The scrolling map and the
 * self-numbering of a marker come at the end, the latter without the fixture.
 */
#include "game/levels/level_panel.h"

#include "engine/core/debug_log.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "game/levels/level_item.h"
#include "game/levels/level_panel_a.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

class LevelPanelTest : public LevelRoadTest {
  protected:
    static LevelPanel* Map() { return Find<LevelPanel>(UIID::LevelPanelABTest); }
    // The map as a chat win opens it, at that level.
    static LevelPanel* OpenAt(int curLevel) {
        SetLevel(curLevel);
        OpenTop(UIID::LevelPanelABTest);
        return Map();
    }
    // An unset reference counts as not shown, so a negative check also passes when the object is
    // absent.
    static bool Shown(const engine::Ref<engine::RectTransform>& rect) {
        return rect && rect->gameObject()->activeSelf();
    }
    // Unset list entries are skipped, and the result is null when no marker carries the number.
    // Callers that use the result at once need a number the map holds; LookOf gives "missing"
    // instead.
    static LevelItem* Marker(int number) {
        for (const engine::Ref<LevelItem>& item : Map()->m_LevelItemList) {
            if (item && item->LevelNumber == number) return item.get();
        }
        return nullptr;
    }
    // Which look the marker shows: "locked", "current", "passed" or "" (none).
    static std::string LookOf(int number) {
        LevelItem* item = Marker(number);
        if (!item) return "missing";
        // The first active object decides, so a marker with more than one look switched on reports
        // the earlier one in this order.
        if (item->levelGo->activeSelf()) return "locked";
        if (item->currentGo->activeSelf()) return "current";
        if (item->passGo->activeSelf()) return "passed";
        return "";
    }
};

TEST_F(LevelPanelTest, AfterLevelOneTheFirstPageShowsLevelOnePassedAndLevelTwoCurrent) {
    LevelPanel* map = OpenAt(2);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->levelCount, 44);
    // The list covers both pages, even while the second is hidden; that is why level 46 has a look
    // below.
    EXPECT_EQ(map->m_LevelItemList.size(), 90u);
    EXPECT_TRUE(Shown(map->Contents[0]));
    EXPECT_FALSE(Shown(map->Contents[1]));
    EXPECT_FALSE(Shown(map->m_newMapTips)) << "no page turn";
    // The log line joins the level and the index of the page.
    EXPECT_TRUE(log().Contains("2__0"));
    EXPECT_EQ(LookOf(1), "passed");
    EXPECT_EQ(LookOf(2), "current");
    EXPECT_EQ(LookOf(3), "locked");
    EXPECT_EQ(LookOf(46), "locked");
    EXPECT_EQ(Marker(45)->levelText->text, "45");
}

TEST_F(LevelPanelTest, ReachingANewPageTurnsItTheSecondPageSlidingInOverASecond) {
    struct Case {
        int level;
        int initPage;
        bool turns;
    };
    // The cases fit page = (level - 2) / 44 in whole numbers: 45 gives 0, 46 and 47 give 1, 90
    // gives 2 and 134 gives 3. Even pages use Contents[0] and odd ones Contents[1], and these
    // cases turn the page at 46, 90 and 134, where the remainder is 0.
    const Case cases[] = {{45, 0, false}, {46, 1, true}, {47, 1, false}, {90, 0, true}, {134, 1, true}};
    const float width = static_cast<float>(engine::Screen::width());
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LevelPanel* map = OpenAt(c.level);
        ASSERT_TRUE(map);
        EXPECT_TRUE(log().Contains(std::to_string(c.level) + "__" + std::to_string(c.initPage)));
        EXPECT_EQ(Shown(map->m_newMapTips), c.turns);
        if (c.turns) {
            EXPECT_TRUE(Shown(map->Contents[0]));
            EXPECT_TRUE(Shown(map->Contents[1]));
            // From here the times add up: 0.5 s is the middle of the slide, 1.05 s is past its
            // end, at 2.05 s the tip is up, and at 4.15 s it is below the screen.
            StepSeconds(0.5f);
            float middle = map->Contents[1]->anchoredPosition().x;
            EXPECT_GT(middle, 0);
            EXPECT_LT(middle, width);
            StepSeconds(0.55f);
            EXPECT_FLOAT_EQ(map->Contents[1]->anchoredPosition().x, 0);
            EXPECT_FLOAT_EQ(map->Contents[0]->anchoredPosition().x, -width);
            EXPECT_LT(map->m_newMapTips->anchoredPosition().y, 0) << "the tip rises after the slide";
            StepSeconds(1.0f);
            EXPECT_FLOAT_EQ(map->m_newMapTips->anchoredPosition().y, 0);
            StepSeconds(2.1f);
            EXPECT_LT(map->m_newMapTips->anchoredPosition().y, -static_cast<float>(engine::Screen::height()));
        } else {
            EXPECT_EQ(Shown(map->Contents[0]), c.initPage == 0);
            EXPECT_EQ(Shown(map->Contents[1]), c.initPage == 1);
        }
        // Closed before the next case, so that the map opens afresh for the next level.
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LevelPanelABTest);
        Step();
    }
}

TEST_F(LevelPanelTest, AboveLevelSixtyFiveTheMapCountsLevelsNotStories) {
    // Level 70 replays story 5; its marker still reads 70.
    OpenAt(70);
    EXPECT_TRUE(Shown(Map()->Contents[1]));
    EXPECT_EQ(LookOf(70), "current");
    EXPECT_EQ(Marker(70)->levelText->text, "70");
    EXPECT_EQ(LookOf(66), "passed");
    // Marker 5 is passed and not current, although story 5 is being replayed.
    EXPECT_EQ(LookOf(5), "passed");
    EXPECT_EQ(LookOf(71), "locked");
}

TEST_F(LevelPanelTest, TheWoodenBlockButtonAppearsFromLevelFive) {
    OpenAt(4);
    EXPECT_FALSE(Map()->m_WoodGameBtn->gameObject()->activeSelf());
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LevelPanelABTest);
    OpenAt(5);
    EXPECT_TRUE(Map()->m_WoodGameBtn->gameObject()->activeSelf());
}

TEST_F(LevelPanelTest, ContinueOpensTheLevelsSmallGamesOrStraightTheNextChatLevel) {
    // An entry is found by the finished chat level, curLevel - 1: level 3 reads entry 2, whose
    // list is empty, and level 2 reads entry 1 with one game.
    UseSchedule(R"({"dataList": [], "SceneSmallGameDataList": [
        {"LoadLevelNumber": 1, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14}]},
        {"LoadLevelNumber": 2, "SmallGameDataList": []}]})");
    OpenAt(3);  // after chat level 2: entry 2, no games
    Map()->m_ContinueBtn->Press();
    Step();
    EXPECT_FALSE(IsOpen(UIID::LevelPanelABTest));
    EXPECT_TRUE(IsOpen(UIID::MainGamePanel));
    EXPECT_FALSE(IsOpen(UIID::SmallGamePanel));
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);

    OpenAt(3);
    // The schedule's entry (still that of level 3) is refreshed by the continue itself.
    Record()->curLevel = 2;
    // The level was written straight into the record with no event sent, so entry 1 can come just
    // from this press.
    Map()->m_ContinueBtn->Press();
    Step();
    EXPECT_FALSE(IsOpen(UIID::LevelPanelABTest));
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
    EXPECT_EQ(SmallGameManager::S()->SceneSmallGameData()->LoadLevelNumber, 1);
}

TEST_F(LevelPanelTest, WithTheCheatFlagAMarkerTapMovesThePlayerToItsLevel) {
    GameplayMgr::S()->IsCheating(true);
    OpenAt(2);
    // A count is planted first, so that the zero below shows the tap resetting it.
    Record()->UserIsPassSmallGameList["12"] = 3;
    ASSERT_TRUE(Marker(12)->m_TestLevelBtn);
    Marker(12)->m_TestLevelBtn->Press();
    Step();
    EXPECT_EQ(Record()->curLevel, 12);
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("12"), 0);
    EXPECT_FALSE(IsOpen(UIID::LevelPanelABTest));
    EXPECT_TRUE(IsOpen(UIID::MainGamePanel));
}

TEST_F(LevelPanelTest, TheWoodenBlockButtonReportsClosesTheMapAndLoadsTheWoodenBlockScene) {
    int built = 0;
    // The scene is registered with a builder that counts, since the press loads it by name.
    engine::SceneManager::RegisterScene("WoodGameScene", [&](engine::Scene&) { ++built; });
    OpenAt(6);
    Map()->m_WoodGameBtn->Press();
    EXPECT_FALSE(IsOpen(UIID::LevelPanelABTest));
    const std::vector<std::string> names = analytics->Names();
    ASSERT_GE(names.size(), 2u);
    // The recorder may hold earlier events, so just the last two names are compared, in order.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"c_enter_woodgame", "game_start"}));
    EXPECT_EQ(analytics->LastParams("c_enter_woodgame"), (Velorn::EventParams{{"item_level", "6"}}));
    EXPECT_EQ(analytics->LastParams("game_start"),
              (Velorn::EventParams{
                  {"start_type", "newGame"}, {"game_type", "specialLevel"}, {"game_id", "10086"}}));
    EXPECT_EQ(built, 0) << "the load completes at the next frame";
    Step();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(LoadedScenes("WoodGameScene"), 1);
}

TEST_F(LevelPanelTest, TheScrollingMapStandsAtTheCurrentLevelAndContinuesAfterAnInterstitialRequest) {
    SetLevel(30);
    OpenTop(UIID::LevelPanelNormal);
    auto* map = Find<LevelPanelA>(UIID::LevelPanelNormal);
    ASSERT_TRUE(map);
    // Level 30 of 100 markers stands at 1 - 30/100 = 0.7, so the position falls as the level
    // rises.
    EXPECT_NEAR(map->m_sr->verticalNormalizedPosition(), 0.7f, 0.001f);
    EXPECT_EQ(map->m_LevelItemList.size(), 100u);
    map->m_ContinueBtn->Press();
    Step();
    // The first interstitial goes to bidding group 2, which no fill has built yet.
    EXPECT_TRUE(log().Contains("[tamrel] Sorry, the video is not ready yet. code: -2"));
    EXPECT_FALSE(IsOpen(UIID::LevelPanelNormal));
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel)) << "the shipped schedule has small games after chat level 29";
}

TEST(LevelItemTest, AnAutoSortedMarkerNumbersItselfFromItsPlace) {
    // No fixture runs here, so the test resets the shared state itself.
    testing_support::ResetEverything();
    engine::GameObject* container = engine::GameObject::Create("Levels");
    engine::GameObject::Create("First", container);
    engine::GameObject* second = engine::GameObject::Create("Second", container);
    auto* first = container->GetChild(0)->AddComponent<LevelItem>();
    first->isAutoSort = true;
    first->LevelNumber = 1;
    // Init(45) gives 45 + place + 1: the first child becomes 46 and the second 47, whatever number
    // was set before.
    first->Init(45);
    EXPECT_EQ(first->LevelNumber, 46);
    auto* next = second->AddComponent<LevelItem>();
    next->isAutoSort = true;
    next->LevelNumber = 3;
    next->Init(45);
    EXPECT_EQ(next->LevelNumber, 47);
    auto* fixed = engine::GameObject::Create("Fixed", container)->AddComponent<LevelItem>();
    fixed->LevelNumber = 9;
    fixed->IsShowSpecialImg = true;
    fixed->Init(45);
    EXPECT_EQ(fixed->LevelNumber, 9) << "without auto sort the template's number stands";
}

}  // namespace
