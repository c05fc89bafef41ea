/*
 * Plays the game of swiping messages of one colour out of a list, partly through the small-game
 * panel and partly by loading the scene directly. Swipes are built from single-frame finger moves,
 * and the tests read the rows, the content's height and the sent analytics to see what came of
 * them. They cover how the list is dealt, the distance that deletes a row, scrolling, the win at
 * the fourth asked row and the reload after a wrong one. Rows and game are looked up afresh after
 * each deletion or reload, since the old objects are gone by then.
 */
#include "game/levels/smallgames/delete_message_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/small_game_panel.h"
#include "game/levels/smallgames/message_item.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;
using testing_support::SmallGameTest;

namespace {

// Taken from the enum, so that loading and unloading use the same scene name.
const std::string kScene(EnumName(SceneNameStruct::DeleteMessage));

class DeleteMessageTest : public SmallGameTest {
  protected:
    static DeleteMessageMgr* Game() { return engine::GameObject::FindObjectOfType<DeleteMessageMgr>(); }
    // The shipped schedule plays the game second after chat level 10.
    static void Load() {
        // One pass on record for level 10 makes its second game the next to play, and level 11
        // makes 10 the level just finished.
        Record()->UserIsPassSmallGameList["10"] = 1;
        SetLevel(11);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
        StepSeconds(0.6f);
    }
    // The rows in list order.
    static std::vector<MessageItem*> Rows() {
        std::vector<MessageItem*> rows;
        engine::Transform* content = Game()->m_Content.get();
        for (int i = 0; i < content->childCount(); ++i) {
            auto* item = content->GetChild(i)->gameObject()->GetComponent<MessageItem>();
            // Children without a message and rows already destroyed are left out, so the size is
            // the number of live rows.
            if (item && !item->IsDestroyed()) rows.push_back(item);
        }
        return rows;
    }
    // With true this finds the first row the player has to delete, with false the first that would
    // lose the game; null when no such row is left.
    static MessageItem* FirstRow(bool asked) {
        for (MessageItem* row : Rows()) {
            if (row->m_Data.Equal(Game()->m_CurrentNeedDeleteData) == asked) return row;
        }
        return nullptr;
    }
    static engine::Vector2 PointOf(MessageItem* row) {
        return ScreenPoint(Game()->CanvasCamera.get(), row->gameObject());
    }
    // A finger pressed at `at`, then moved by each offset in turn (a frame each), then lifted.
    static void Swipe(engine::Vector2 at, std::vector<engine::Vector2> moves, bool lift = true) {
        // Each move has its own frame, so the drag is seen step by step rather than as one jump.
        // With `lift` false the finger stays down and the caller has to send the release.
        engine::Input::SimulateTouchDown(0, at);
        Step();
        for (engine::Vector2 m : moves) {
            at = at + m;
            engine::Input::SimulateTouchMove(0, at);
            Step();
        }
        if (!lift) return;
        engine::Input::SimulateTouchUp(0, at);
        Step();
    }
    static float ContentHeight() { return Game()->m_Content->sizeDelta().y; }
};

TEST_F(DeleteMessageTest, EightRowsFourOfTheAskedColourOnTopTheOthersOfTheOtherColours) {
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the scene loads, because the rows are dealt when it starts; a failing deal
        // can then be repeated from the seed in the trace.
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene(kScene, engine::LoadSceneMode::Additive);
        Step();
        ASSERT_TRUE(Game());
        std::vector<MessageItem*> rows = Rows();
        ASSERT_EQ(rows.size(), 8u);
        const int asked = Game()->m_CurrentNeedDeleteData.ColorID;
        EXPECT_EQ(rows.front()->m_Data.ColorID, asked);
        int ofAsked = 0;
        for (MessageItem* row : rows) {
            EXPECT_GE(row->m_Data.ColorID, 0);
            EXPECT_LT(row->m_Data.ColorID, 3);
            ofAsked += row->m_Data.ColorID == asked;
            EXPECT_EQ(row->NeedChangeColorImgList[0]->color, MessageColorTint(row->m_Data.ColorID));
        }
        EXPECT_EQ(ofAsked, 4);
        // Eight rows of 120, the seven gaps of 12 between them and 20 more: 960 + 84 + 20 = 1064.
        EXPECT_FLOAT_EQ(ContentHeight(), 8 * 120 + 7 * 12 + 20);
        // The old scene has to be gone before the next seed, or the lookup could find the previous
        // game.
        engine::SceneManager::UnloadSceneAsync(kScene);
        Step();
    }
}

TEST_F(DeleteMessageTest, TheTitleAsksForTheColourByNameAndTheColoursHaveTheirTints) {
    Load();
    const std::string name = DeleteMessageMgr::GetColorNameByColorId(Game()->m_CurrentNeedDeleteData.ColorID);
    EXPECT_EQ(Find<SmallGamePanel>(UIID::SmallGamePanel)->m_TitleText->text,
              "Delete the " + name + " messages");
    EXPECT_EQ(DeleteMessageMgr::GetColorNameByColorId(2), "blue");
    // Names and tints do not cover the same ids: 3 has no name but is tinted yellow, and 7 gets
    // white.
    EXPECT_EQ(DeleteMessageMgr::GetColorNameByColorId(3), "");
    EXPECT_EQ(MessageColorTint(0), (engine::Color{239 / 255.0f, 82 / 255.0f, 56 / 255.0f, 1}));
    EXPECT_EQ(MessageColorTint(3), engine::Color::yellow());
    EXPECT_EQ(MessageColorTint(7), engine::Color::white());
}

TEST_F(DeleteMessageTest, WithOneColourInPlayTheListHoldsOnlyTheAskedRows) {
    Load();
    for (MessageItem* row : Rows())
        engine::Object::Destroy(row->gameObject());
    // The destroyed rows leave the list in this step; otherwise the rows dealt by Init() would be
    // counted among them.
    Step();
    // With a single colour the asked one can only be 0 and there is no other to fill up with, so
    // four rows are dealt instead of eight.
    Game()->MessageItemColorTotalCount = 1;
    Game()->Init();
    Step();
    std::vector<MessageItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (MessageItem* row : rows)
        EXPECT_EQ(row->m_Data.ColorID, 0);
}

TEST_F(DeleteMessageTest, ASwipeOf99SpringsBackAndOneOf100DeletesTheRow) {
    Load();
    MessageItem* row = Rows()[0];
    const engine::Vector2 at = PointOf(row) + engine::Vector2{150, 0};
    // The first 12 only start the drag and do not count towards the row's shift: the finger
    // travels 111, the row 50 + 49 = 99, one short of deleting.
    Swipe(at, {{-12, 0}, {-50, 0}, {-49, 0}}, false);
    EXPECT_FLOAT_EQ(row->m_Content->anchoredPosition().x, -99);
    engine::Input::SimulateTouchUp(0, at + engine::Vector2{-111, 0});
    Step();
    EXPECT_FLOAT_EQ(row->m_Content->anchoredPosition().x, 0) << "back on release";
    Swipe(at, {{-12, 0}, {60, 0}}, false);
    EXPECT_FLOAT_EQ(row->m_Content->anchoredPosition().x, 0) << "rightwards never moves it";
    engine::Input::SimulateTouchUp(0, at);
    Step();

    const float height = ContentHeight();
    // After the 12 that start the drag the row is moved by exactly 100, which is already enough.
    Swipe(at, {{-12, 0}, {-100, 0}});
    EXPECT_TRUE(row->m_IsDeleting);
    EXPECT_FALSE(row->m_DeleteShowGo->activeSelf());
    StepSeconds(0.6f);
    EXPECT_EQ(Rows().size(), 7u);
    // The row takes its gap with it: 1064 - 120 - 12 = 932.
    EXPECT_FLOAT_EQ(ContentHeight(), height - 120 - 12);
    EXPECT_EQ(Game()->m_CurrentCollectCount, 1);
}

TEST_F(DeleteMessageTest, AMoreVerticalSwipeScrollsTheListAndNeverDeletes) {
    Load();
    MessageItem* row = Rows()[2];
    const float before = Game()->m_Content->anchoredPosition().y;
    // The first move, 12 up against 8 sideways, decides that this is a scroll. The later ones go
    // 180 to the left in all, far beyond the 100 that delete, and still leave the row in place.
    Swipe(PointOf(row), {{-8, 12}, {-60, 40}, {-60, 40}, {-60, 40}});
    EXPECT_GT(Game()->m_Content->anchoredPosition().y, before + 50) << "the list scrolled up";
    EXPECT_FALSE(row->m_IsDeleting);
    EXPECT_FLOAT_EQ(row->m_Content->anchoredPosition().x, 0);
}

TEST_F(DeleteMessageTest, TheFourthAskedRowDeletedWins) {
    Load();
    for (int deleted = 1; deleted <= 4; ++deleted) {
        SCOPED_TRACE(deleted);
        // Searched again in each round, since the row found before has been destroyed.
        MessageItem* row = FirstRow(true);
        ASSERT_TRUE(row);
        Swipe(PointOf(row) + engine::Vector2{150, 0}, {{-12, 0}, {-110, 0}});
        StepSeconds(0.6f);
        if (deleted < 4) {
            EXPECT_EQ(analytics->Count("game_end"), 0u);
        }
    }
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
}

TEST_F(DeleteMessageTest, DeletingAnotherColourShowsTheTipAndReloadsTheSceneASecondLater) {
    Load();
    MessageItem* row = FirstRow(false);
    ASSERT_TRUE(row);
    Swipe(PointOf(row) + engine::Vector2{150, 0}, {{-12, 0}, {-110, 0}});
    StepSeconds(0.6f);
    EXPECT_TRUE(Game()->failureTipsBtn->gameObject()->activeSelf());
    // 1.3 seconds after the swipe the old scene still stands, short of the wrongly deleted row; at
    // 1.7 seconds the reload has dealt a full list.
    StepSeconds(0.7f);
    ASSERT_TRUE(Game());
    EXPECT_EQ(Rows().size(), 7u) << "not yet reloaded";
    StepSeconds(0.4f);
    ASSERT_TRUE(Game());
    EXPECT_EQ(Rows().size(), 8u) << "a new game";
    EXPECT_FALSE(Game()->failureTipsBtn->gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
    EXPECT_EQ(analytics->Count("game_end"), 0u);
}

}  // namespace
