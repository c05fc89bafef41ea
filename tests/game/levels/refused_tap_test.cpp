// Objects that shake when a tap is refused, in their real scenes: however quickly the refused taps
// come, the object comes to rest where it stood.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/tables/table_read_thread_work.h"
#include "game/levels/smallgames/balls_mgr.h"
#include "game/levels/smallgames/guess_app_name_manager.h"
#include "game/levels/smallgames/water_bottle.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/tables/td_guessname_table.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;

namespace {

// Each value needs its case in Load, in Refuse and in the name function at the end, and a place in
// the testing::Values list, or it is not run.
enum class Shaken { WaterBottle, SortingBallBottle, AppIcon };

class RefusedTapTest : public testing_support::SmallGameTest, public testing::WithParamInterface<Shaken> {
  protected:
    // Opens the small-game panel on the game played after `passed` others after chat level
    // `level` - 1.
    static void Open(int level, int passed) {
        // Written before the panel opens, since the panel picks its game by this count: Open(11,
        // 2) stores 2 under "10", so the third game of chat level 10 comes up.
        Record()->UserIsPassSmallGameList[std::to_string(level - 1)] = passed;
        SetLevel(level);
        OpenTop(UIID::SmallGamePanel);
        StepSeconds(0.6f);
    }
    // Plays the game up to where a tap is refused; answers the object that shakes.
    static engine::Transform* Load(Shaken what) {
        // A case that finds no fitting object breaks out to the nullptr below, which the test's
        // ASSERT_TRUE turns into a failure.
        switch (what) {
            case Shaken::WaterBottle:
                Open(3, 0);
                for (WaterBottle* b : engine::GameObject::FindObjectsOfType<WaterBottle>()) {
                    if (b->IsEmpty()) return b->transform();
                }
                break;
            case Shaken::SortingBallBottle:
                Open(11, 2);
                for (const engine::Ref<Bottle>& b : BallsMgr::S()->bottles) {
                    if (b->IsEmpty()) return b->transform();
                }
                break;
            case Shaken::AppIcon: {
                Velorn::TDTableMetaData meta = TDGuessnameTable::GetGuessNameMetaData();
                // The names are read before the game opens, so they are in place when its scene
                // starts.
                Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
                Open(4, 1);
                if (auto* game = engine::GameObject::FindObjectOfType<GuessAppNameManager>())
                    return game->m_AppIconImg->transform();
                break;
            }
        }
        return nullptr;
    }
    // One refused tap: on the empty bottle with nothing lifted, or on the wrong name.
    static void Refuse(Shaken what, engine::Transform* shaken) {
        // TapAt steps two frames itself, so the water bottle returns early; the two button presses
        // step none and share the Step at the end.
        switch (what) {
            case Shaken::WaterBottle: {
                const engine::Vector3 glass =
                    shaken->GetComponent<WaterBottle>()->m_WaterBottle->transform()->position();
                TapAt(WorldParts::ScreenPoint({glass.x, glass.y}));
                return;
            }
            case Shaken::SortingBallBottle:
                shaken->GetComponent<Bottle>()->button->Press();
                break;
            case Shaken::AppIcon: {
                auto* game = engine::GameObject::FindObjectOfType<GuessAppNameManager>();
                // Whichever button holds the right name, the other one is pressed, so the tap is
                // refused for any app the game shows.
                const bool firstIsRight = game->m_FirstBtnText->text == game->m_CurrentAppName;
                (firstIsRight ? game->m_SecondBtn : game->m_FirstBtn)->Press();
                break;
            }
        }
        Step();
    }
};

}  // namespace

// The taps come only a frame or two apart. If a shake took the place it finds the object in as its
// rest, the offsets of overlapping shakes would stay behind.
TEST_P(RefusedTapTest, TenQuickRefusedTapsLeaveTheObjectAtRestWhereItStood) {
    engine::Transform* shaken = Load(GetParam());
    ASSERT_TRUE(shaken);
    // Taken before the first tap, while the object is still at rest.
    const engine::Vector3 place = shaken->localPosition();
    for (int tap = 0; tap < 10; ++tap)
        Refuse(GetParam(), shaken);
    // Without this check the test would also pass if the taps missed and nothing ever moved.
    EXPECT_GT((shaken->localPosition() - place).magnitude(), 0) << "it shakes";
    StepSeconds(1.2f);
    EXPECT_LT((shaken->localPosition() - place).magnitude(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(ShakingObjects, RefusedTapTest,
                         testing::Values(Shaken::WaterBottle, Shaken::SortingBallBottle, Shaken::AppIcon),
                         [](const testing::TestParamInfo<Shaken>& info) {
                             // GoogleTest puts this text into the test's name, so each value needs
                             // its own, made of letters and digits.
                             switch (info.param) {
                                 case Shaken::WaterBottle:
                                     return "WaterBottle";
                                 case Shaken::SortingBallBottle:
                                     return "SortingBallBottle";
                                 case Shaken::AppIcon:
                                     return "AppIcon";
                             }
                             return "";
                         });
