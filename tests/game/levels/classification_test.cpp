/*
 * Plays the small game in which app icons are dragged between rows until each row is empty or
 * holds four of one kind. `RandomIcon` picks the apps from the name table and paints the three
 * kinds, and the icons are then spread over a grid of four rows by four cells. Most tests
 * rearrange the icons by reparenting them and ask the rows or the manager for a verdict. The
 * winning move is a real pointer drag, since the win is reported on the drop.
 */
#include "game/levels/smallgames/classification_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/tables/table_read_thread_work.h"
#include "game/tables/td_guessname_table.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;
using testing_support::SmallGameTest;

namespace {

class ClassificationTest : public SmallGameTest {
  protected:
    void SetUp() override {
        SmallGameTest::SetUp();
        // Reads the name table at once on this thread, so its apps are there before the scene
        // paints its icons.
        Velorn::TDTableMetaData meta = TDGuessnameTable::GetGuessNameMetaData();
        Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
    }
    static ClassificationManager* Game() {
        return engine::GameObject::FindObjectOfType<ClassificationManager>();
    }
    // The shipped schedule plays the game first after chat level 10.
    static void Load() {
        SetLevel(11);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
        StepSeconds(0.6f);
    }
    static std::vector<engine::GameObject*> Icons() {
        std::vector<engine::GameObject*> icons;
        for (DragAPPIcon* icon : engine::GameObject::FindObjectsOfType<DragAPPIcon>())
            icons.push_back(icon->gameObject());
        return icons;
    }
    static engine::GameObject* Cell(int row, int column) {
        return Game()->groupManager[static_cast<size_t>(row)]->gridList[static_cast<size_t>(column)].get();
    }
    // Moves the icon without a drag, so no drop is reported and the game cannot end while a test
    // sets up its rows. The zero position centres it on the cell's origin.
    static void Put(engine::GameObject* icon, int row, int column) {
        icon->transform()->SetParent(Cell(row, column)->transform());
        icon->transform()->localPosition({0, 0, 0});
    }
    // Every icon out of the rows, into the kind holders.
    static void ClearRows() {
        // Any holder will do, as a row looks only at its own cells; `OfKind` still finds the icons
        // there by name.
        for (engine::GameObject* icon : Icons())
            icon->transform()->SetParent(Game()->iconGroups[0]->transform());
    }
    // The object's name marks the kind; the sprite is only paint and may be the same for two
    // kinds.
    static std::vector<engine::GameObject*> OfKind(const std::string& name) {
        std::vector<engine::GameObject*> icons;
        for (engine::GameObject* icon : Icons())
            if (icon->name() == name) icons.push_back(icon);
        return icons;
    }
    static engine::Vector2 ScreenPoint(engine::GameObject* go) {
        return SmallGameTest::ScreenPoint(Game()->CanvasCamera.get(), go);
    }
};

TEST_F(ClassificationTest, ThreeDifferentAppsArePaintedAndEveryIconLandsInACellOfItsOwn) {
    Load();
    // A set drops repeats, so a size of 3 proves the three indices differ.
    std::set<int> kinds(Game()->ImgIndex.begin(), Game()->ImgIndex.end());
    EXPECT_EQ(kinds.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        for (engine::GameObject* icon : OfKind("App" + std::to_string(k)))
            EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite,
                      Game()->sprite[static_cast<size_t>(Game()->ImgIndex[k])]);
    }
    int filled = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            filled += Cell(r, c)->transform()->childCount();
    }
    EXPECT_EQ(filled, 12) << "twelve icons, one to a cell, four cells left empty";
    // A cell is recognised by "Grid" in its tag, so an icon still in a kind holder would fail
    // here.
    for (engine::GameObject* icon : Icons())
        EXPECT_NE(icon->parent()->tag.find("Grid"), std::string::npos);
    EXPECT_TRUE(Game()->appIconList.empty());
}

TEST_F(ClassificationTest, ARowIsSortedWhenEmptyOrFullOfOneKindByName) {
    Load();
    // Two kinds that look alike are still two kinds.
    for (engine::GameObject* icon : Icons())
        icon->GetComponent<engine::Image>()->sprite = Game()->sprite[0];
    struct Case {
        const char* what;
        std::vector<std::string> kinds;  // the icons put in row 0, cell by cell
        bool sorted;
    };
    const std::vector<Case> cases = {
        {"empty", {}, true},
        {"three of a kind and an empty cell", {"App0", "App0", "App0"}, false},
        {"four of a kind", {"App1", "App1", "App1", "App1"}, true},
        {"four alike, one of another name", {"App0", "App0", "App2", "App0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Icons left by the previous case would otherwise still count in row 0.
        ClearRows();
        // Counts the icons taken of each kind, so that a repeated name places another object. For
        // App0, App0, App2, App0 it takes App0 icons 0, 1 and 2 and App2 icon 0.
        std::map<std::string, size_t> used;
        for (size_t i = 0; i < c.kinds.size(); ++i)
            Put(OfKind(c.kinds[i])[used[c.kinds[i]]++], 0, static_cast<int>(i));
        EXPECT_EQ(Game()->groupManager[0]->IsMatching(), c.sorted);
    }
}

TEST_F(ClassificationTest, TheDropThatSortsTheLastRowWins) {
    Load();
    ClearRows();
    for (int k = 0; k < 3; ++k) {
        std::vector<engine::GameObject*> kind = OfKind("App" + std::to_string(k));
        for (int i = 0; i < 4; ++i) {
            // The fourth App2 icon goes to row 3, leaving cell 3 of row 2 free as the target of
            // the drag.
            if (k == 2 && i == 3) {
                Put(kind[3], 3, 0);  // one icon in the spare row
                continue;
            }
            Put(kind[static_cast<size_t>(i)], k, i);
        }
    }
    // Two rows are unsorted: row 2 has three icons and row 3 has one.
    EXPECT_FALSE(Game()->IsSuccess());
    engine::GameObject* last = OfKind("App2")[3];
    DragFinger(ScreenPoint(last), ScreenPoint(Cell(2, 3)));
    EXPECT_EQ(last->parent(), Cell(2, 3));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    // Still one event after the success panel opened: the win is reported once.
    EXPECT_EQ(analytics->Count("game_end"), 1u);
}

TEST_F(ClassificationTest, ATableOfFewerThanThreeAppsStillEndsTheDraw) {
    Load();
    // Three header lines, then two apps for three kinds. At least two kinds must share an app, so
    // a draw that insisted on three different ones would never finish.
    TDGuessnameTable::Parse(
        "ID\tN\tI\nint\tstring\tstring\nId\tName\tIcon\n1\tMoss Maps\tapp_moss_maps\n"
        "2\tQuill Cam\tapp_quill_cam\n");
    Game()->RandomIcon();
    ASSERT_EQ(Game()->sprite.size(), 2u);
    // Only the range is checked, because repeats cannot be avoided here; an index of 2 would read
    // past the two sprites.
    for (int index : Game()->ImgIndex) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 2);
    }
    // Headers alone leave no app to draw, and the call must still return.
    TDGuessnameTable::Parse("ID\tN\tI\nint\tstring\tstring\nId\tName\tIcon\n");
    Game()->RandomIcon();
    EXPECT_TRUE(Game()->sprite.empty());
}

}  // namespace
