/*
 * Plays the app guessing game through its panel and checks which names a turn may offer, which
 * icon goes with them, and how right and wrong taps run over time. SetUp reads the name table and
 * fixes the random seed, and Load opens the panel with the record already moved to this game. The
 * tests then change the manager's lists or the table and call Init for a new turn, or tap the
 * buttons and let time pass. AppNames carries the asked apps from turn to turn.
 */
#include "game/levels/smallgames/guess_app_name_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "framework/tables/table_read_thread_work.h"
#include "game/tables/td_guessname_table.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

class GuessAppNameTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        Velorn::TDTableMetaData meta = TDGuessnameTable::GetGuessNameMetaData();
        // The table is read at once, because the turns and the Names helper take their rows from
        // it.
        Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(11);
    }
    static GuessAppNameManager* Game() { return engine::GameObject::FindObjectOfType<GuessAppNameManager>(); }
    // The shipped schedule plays the game second after chat level 3.
    static void Load() {
        SetLevel(4);
        // One passed small game is counted before the panel opens, so that it starts with the
        // second game of the schedule.
        Record()->UpdateUserPassSmallGameCount();
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
    }
    // Positions are row indexes from 0, not the ids in the table; a position past the last row
    // would read outside the list.
    static std::vector<std::string> Names(std::initializer_list<int> positions) {
        std::vector<std::string> names;
        auto rows = TDGuessnameTable::dataList();
        for (int p : positions)
            names.emplace_back((*rows)[static_cast<size_t>(p)]->name());
        return names;
    }
    // Found by comparing the label with the asked name, so the answer holds for the current turn
    // and must be looked up again after the next Init.
    static engine::Button* RightButton() {
        GuessAppNameManager* g = Game();
        return g->m_FirstBtnText->text == g->m_CurrentAppName ? g->m_FirstBtn.get() : g->m_SecondBtn.get();
    }
    static engine::Button* WrongButton() {
        GuessAppNameManager* g = Game();
        return RightButton() == g->m_FirstBtn.get() ? g->m_SecondBtn.get() : g->m_FirstBtn.get();
    }
    static engine::Text* LabelOf(engine::Button* b) {
        return b == Game()->m_FirstBtn.get() ? Game()->m_FirstBtnText.get() : Game()->m_SecondBtnText.get();
    }
};

TEST_F(GuessAppNameTest, ATurnAsksAboutAnAllowedAppWithAnotherAllowedAppAsTheWrongName) {
    Load();
    struct Case {
        const char* what;
        std::vector<DeterminedAppNameData> lists;
        std::vector<std::string> allowed;
    };
    // The first case has a list for 5 only, which does not apply here, so ten rows are allowed.
    // The second has two lists for 0, and just the first one counts: names 0 and 1 must not turn
    // up.
    const std::vector<Case> cases = {
        {"no list for the variant: the whole table", {{5, {0, 1}}}, Names({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"the variant's positions", {{0, {4, 9, 2}}, {0, {0, 1}}}, Names({4, 9, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game()->DeterminedAppName = c.lists;
        for (int turn = 0; turn < 30; ++turn) {
            Game()->Init();
            const std::string first = Game()->m_FirstBtnText->text, second = Game()->m_SecondBtnText->text;
            EXPECT_NE(first, second);
            EXPECT_TRUE(first == Game()->m_CurrentAppName || second == Game()->m_CurrentAppName);
            EXPECT_THAT(c.allowed, testing::Contains(first));
            EXPECT_THAT(c.allowed, testing::Contains(second));
            ASSERT_TRUE(Game()->m_AppIconImg->sprite);
        }
    }
}

TEST_F(GuessAppNameTest, CandidateZeroOfAListIsTheRowAtItsFirstPositionWithThatRowsIcon) {
    Load();
    Game()->DeterminedAppName = {{0, {4, 9, 2}}};
    std::set<std::string> seen;
    for (int turn = 0; turn < 40; ++turn) {
        // Forgetting the asked apps lets the next turn draw from all three positions again.
        Game()->AppNames.clear();
        Game()->Init();
        seen.insert(Game()->m_CurrentAppName);
        auto rows = TDGuessnameTable::dataList();
        for (int p : {4, 9, 2}) {
            if ((*rows)[static_cast<size_t>(p)]->name() == Game()->m_CurrentAppName) {
                EXPECT_EQ(Game()->m_AppIconImg->sprite->name(), (*rows)[static_cast<size_t>(p)]->icon());
            }
        }
    }
    // Rows 4, 9 and 2 all turn up within 40 turns and row 0 does not, so a drawn candidate is an
    // index into the list, which then gives the row.
    EXPECT_EQ(seen, (std::set<std::string>{Names({4})[0], Names({9})[0], Names({2})[0]}));
    EXPECT_EQ(Game()->m_AppIconImg->sprite->pivot(), (engine::Vector2{0.5f, 0.5f}));
}

TEST_F(GuessAppNameTest, EachTurnAsksAnAppNotAskedBeforeWhileThereIsOne) {
    Load();
    Game()->DeterminedAppName = {{0, {0, 1, 2, 3, 4}}};
    Game()->AppNames.clear();
    for (int turn = 0; turn < 5; ++turn)
        Game()->Init();
    // Five turns over five candidates must fill the set; a repeat would leave a number out.
    EXPECT_EQ(std::set<int>(Game()->AppNames.begin(), Game()->AppNames.end()),
              (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(GuessAppNameTest, AppsWithoutIconsAreNeverAskedAndATurnWithNoIconAtAllStillEnds) {
    Load();
    // Three heading lines come before the rows, and just the second row names an icon that can be
    // found.
    TDGuessnameTable::Parse(
        "ID\tN\tI\nint\tstring\tstring\nId\tName\tIcon\n1\tGhost\tno_such_icon\n2\tMoss Maps\tapp_moss_maps\n"
        "3\tShade\tno_such_icon_either\n");
    for (int turn = 0; turn < 10; ++turn) {
        Game()->Init();
        EXPECT_EQ(Game()->m_CurrentAppName, "Moss Maps");
    }
    TDGuessnameTable::Parse(
        "ID\tN\tI\nint\tstring\tstring\nId\tName\tIcon\n1\tGhost\tnone\n2\tShade\tnone\n");
    Game()->Init();
    EXPECT_FALSE(Game()->m_AppIconImg->sprite);
    EXPECT_FALSE(Game()->m_CurrentAppName.empty()) << "the turn still asks";
}

TEST_F(GuessAppNameTest, AWrongTapFlashesItsLabelAndTheThirdRightAnswerWinsWhenItsMarkEnds) {
    Load();
    engine::Button* wrong = WrongButton();
    wrong->Press();
    Step();
    EXPECT_EQ(LabelOf(wrong)->color, engine::Color::red());
    StepSeconds(1.05f);
    EXPECT_EQ(LabelOf(wrong)->color, engine::Color::white());
    EXPECT_EQ(Game()->m_GuessCurrentCount, 0) << "a wrong tap costs nothing";

    for (int right = 1; right <= 3; ++right) {
        SCOPED_TRACE(right);
        engine::Button* tapped = RightButton();
        tapped->Press();
        Step();
        EXPECT_EQ(Game()->m_GuessCurrentCount, right);
        EXPECT_TRUE(Game()->passImag->gameObject()->activeSelf());
        EXPECT_FALSE(tapped->interactable()) << "until the next turn";
        engine::Button* other =
            tapped == Game()->m_FirstBtn.get() ? Game()->m_SecondBtn.get() : Game()->m_FirstBtn.get();
        other->Press();
        Step();
        EXPECT_EQ(LabelOf(other)->color, engine::Color::red()) << "the other label flashes meanwhile";
        // 0.8 + 0.3 = 1.1 s, so the two looks stand on either side of the second for which the
        // mark stays.
        StepSeconds(0.8f);
        EXPECT_EQ(analytics->Count("game_end"), 0u) << "not before the mark's second ends";
        StepSeconds(0.3f);
        // After the third answer the game object may be gone, so Game() is tested before its mark
        // is read.
        EXPECT_FALSE(Game() && Game()->passImag->gameObject()->activeSelf());
        if (right < 3) {
            EXPECT_TRUE(Game()->m_FirstBtn->interactable());
            EXPECT_TRUE(Game()->m_SecondBtn->interactable());
            StepSeconds(0.5f);
        }
    }
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.0f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    // Another second with the success panel open must not report the end twice.
    EXPECT_EQ(analytics->Count("game_end"), 1u);
}

}  // namespace
