/*
 * Checks the pin-pulling game in two ways: rule tests build a few objects by hand for scoring,
 * heap filling, pin order, dyeing and the bomb, while scene tests play the loaded scene through
 * the small-game panel with taps. The tallies live in the PullThePin_Mgr singleton and outlast the
 * objects of one case, so rule tests that depend on them call Init first. SentEvents records what
 * the game sends out, which lets wins and losses be checked without a panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/core/events/event_system.h"
#include "game/levels/small_game_panel.h"
#include "game/levels/smallgames/pull_the_pin_ball.h"
#include "game/levels/smallgames/pull_the_pin_boom.h"
#include "game/levels/smallgames/pull_the_pin_bottle.h"
#include "game/levels/smallgames/pull_the_pin_mgr.h"
#include "game/levels/smallgames/pull_the_pin_scene_mgr.h"
#include "game/levels/smallgames/pull_the_pin_stick.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

// Counts the game events a pull-the-pin game sends to the small-game panel.
struct SentEvents {
    std::vector<std::string> sent;
    SentEvents() {
        for (EventID id : {EventID::OnPassSmallGame, EventID::RestartSmallGame, EventID::NextHandGuide,
                           EventID::OnChangeSmallGameBtnState}) {
            Velorn::EventSystem::S()->Register(id,
                                               Velorn::OnEvent([this](int key, const engine::ObjectArray& p) {
                                                   // Each record is the numeric key, followed by the
                                                   // first argument when that is a string or a bool, as
                                                   // in 34:UpperGuide or 38:false. Arguments of other
                                                   // types leave just the key.
                                                   std::string what = std::to_string(key);
                                                   if (!p.empty()) {
                                                       if (const auto* s = std::any_cast<std::string>(&p[0]))
                                                           what += ":" + *s;
                                                       if (const auto* b = std::any_cast<bool>(&p[0]))
                                                           what += *b ? ":true" : ":false";
                                                   }
                                                   sent.push_back(what);
                                               }));
        }
    }
    // The comparison is with the bare key, so an event that carried a string or a bool is not
    // counted here; tests compare those with the whole list.
    int Count(EventID id) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), std::to_string(static_cast<int>(id))));
    }
};

using PullThePinRulesTest = LevelRoadTest;

TEST_F(PullThePinRulesTest, TheWinIsCheckedBeforeTheLossAndEachIsSentOncePerLoad) {
    struct Case {
        const char* what;
        int inBottle, outBottle, colour;
        int wins, losses;
    };
    // In these rows outBottle stands for grey balls that got into the bottle and colour for
    // coloured balls still outside. The last row meets both the win and the loss condition, so its
    // result shows which check comes first.
    const Case cases[] = {
        {"the 97th of 100 coloured balls wins", 97, 0, 3, 1, 0},
        {"the 96th does not", 96, 0, 4, 0, 0},
        {"a grey ball in the bottle loses", 10, 1, 50, 0, 1},
        {"no coloured ball left outside loses", 50, 0, 0, 0, 1},
        {"past the threshold a grey ball does not lose", 97, 1, 0, 1, 0},
    };
    SentEvents events;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PullThePin_Mgr* mgr = PullThePin_Mgr::S();
        events.sent.clear();
        // The singleton keeps its once-only latches between rows, so Init has to run before each
        // of them. The tallies are filled in after it so that it cannot wipe them.
        mgr->Init();
        mgr->ballNumMax = 100;
        mgr->ballInBottle = c.inBottle;
        mgr->ballOutBottle = c.outBottle;
        mgr->ballColor = c.colour;
        mgr->CheckWin();
        mgr->CheckWin();  // every later ball checks again
        EXPECT_EQ(events.Count(EventID::OnPassSmallGame), c.wins);
        EXPECT_EQ(events.Count(EventID::RestartSmallGame), c.losses);
    }
    PullThePin_Mgr::S()->Init();
    EXPECT_FALSE(PullThePin_Mgr::S()->isLose) << "a new load may lose again";
}

TEST_F(PullThePinRulesTest, AHeapFillsItsBoxInSteps0Point15Apart) {
    struct Case {
        float width, height;
        size_t balls;
    };
    // Balls sit at multiples of 0.15 strictly below the box size. Width 0.3 takes 0 and 0.15 and
    // height 0.15 takes only 0, giving 2 balls; 0.31 by 0.16 fits three columns and two rows,
    // giving 6; 0.15 by 0.45 fits one column of 3.
    for (Case c : {Case{0.3f, 0.15f, 2}, Case{0.31f, 0.16f, 6}, Case{0.15f, 0.45f, 3}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::GameObject* go = engine::GameObject::Create("Heap");
        go->transform()->position({1, 2, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size({c.width, c.height});
        // Disabled, the collider gives the heap its size without taking part in collisions.
        box->enabled(false);
        auto* spawn = go->AddComponent<PullThePin_Spawn>();
        spawn->isColorful = true;
        spawn->ballPrefab = [](engine::GameObject* root) {
            root->AddComponent<PullThePin_Ball>()->m_Colors = {{1, 0, 0}};
        };
        PullThePin_Mgr::S()->Init();
        Step();
        EXPECT_EQ(go->childCount(), c.balls);
        EXPECT_EQ(PullThePin_Mgr::S()->ballNumMax, static_cast<int>(c.balls));
        EXPECT_EQ(PullThePin_Mgr::S()->ballColor, static_cast<int>(c.balls)) << "a coloured heap";
        engine::Vector3 last = go->GetChild(go->childCount() - 1)->transform()->position();
        EXPECT_NEAR(last.x, 1 + (c.width > 0.3f ? 0.3f : c.width > 0.15f ? 0.15f : 0), 1e-5f);
        engine::Object::Destroy(go);
        Step();
    }
}

TEST_F(PullThePinRulesTest, APinWaitsForItsLastStickThenSlidesOutOnce) {
    SentEvents events;
    auto pin = [](const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        engine::GameObject::Create("Body", go);
        auto* stick = go->AddComponent<PullThePin_Stick>();
        stick->guideName = name + "Guide";
        return stick;
    };
    PullThePin_Stick* upper = pin("Upper");
    PullThePin_Stick* lower = pin("Lower");
    lower->lastStick = upper;
    // The first call on the lower pin is refused and sends no event, since the upper pin is still
    // in; once that one has moved, the same call works. The repeated call on the upper pin sends
    // nothing more, which leaves two events in pull order.
    lower->Move();
    EXPECT_FALSE(lower->isMoveOut);
    upper->Move();
    upper->Move();
    lower->Move();
    EXPECT_EQ(events.sent, (std::vector<std::string>{"34:UpperGuide", "34:LowerGuide"}));
    // A steady slide of 7 units in half a second would be at 3.5 after 0.25 s; a smaller value
    // shows the acceleration. Another 0.3 s runs beyond the end of the slide, where the body rests
    // at 7.
    StepSeconds(0.25f);
    float halfway = upper->transform()->GetChild(0)->localPosition().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 7 * 0.5f) << "it speeds up out of the heap";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(upper->transform()->GetChild(0)->localPosition().x, 7);
}

TEST_F(PullThePinRulesTest, ColouredBallsDyeTheGreyBallsTheyTouchAndGreyOnesDoNot) {
    // Radius 0.1 at height 0.1 rests each ball on the floor, and centres 0.2 apart make neighbours
    // just touch. The grey pair begins 1.8 units further on, out of reach of the colour.
    WorldParts::Wall(nullptr, "Floor", {{-3, 0}, {3, 0}});
    auto ball = [](float x, bool colourful) {
        engine::GameObject* go = WorldParts::Object("Ball", nullptr, {x, 0.1f});
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->radius(0.1f);
        auto* b = go->AddComponent<PullThePin_Ball>();
        b->m_Colors = {{0, 0, 1}};
        if (colourful)
            b->ChangeColor();
        else
            b->Init();
        return b;
    };
    // Init comes before the first coloured ball is made because ChangeColor adds to ballColor. The
    // final 2 is that ball plus the one it dyed.
    PullThePin_Mgr::S()->Init();
    PullThePin_Ball* coloured = ball(0, true);
    PullThePin_Ball* touched = ball(0.2f, false);
    PullThePin_Ball* greyPair1 = ball(2, false);
    PullThePin_Ball* greyPair2 = ball(2.2f, false);
    StepSeconds(0.2f);
    EXPECT_TRUE(coloured->isColourful);
    EXPECT_TRUE(touched->isColourful);
    EXPECT_EQ(touched->m_Color, (engine::Color{0, 0, 1}));
    EXPECT_FALSE(greyPair1->isColourful);
    EXPECT_FALSE(greyPair2->isColourful);
    EXPECT_EQ(PullThePin_Mgr::S()->ballColor, 2);
}

TEST_F(PullThePinRulesTest, ABlastPushesShelteredBallsAndThrowsTheOthersClear) {
    // Without gravity the velocities read later come from the blast alone.
    engine::Physics2D::gravity({0, 0});
    WorldParts::NameGameLayers();
    SentEvents events;
    PullThePin_Mgr::S()->Init();
    // Coloured balls still outside rule out the loss for having none left, so the restart counted
    // at the end is the bomb's.
    PullThePin_Mgr::S()->ballColor = 5;
    engine::GameObject* scene = engine::GameObject::Create("Level");
    engine::GameObject* pin = WorldParts::Object("PinBody", scene, {1, 0});
    // The pin at x = 1 stands between the bomb at 0 and the ball at 1.5, and its layer marks it as
    // cover. The ball at -1 has nothing in the way; both balls are within the radius of 2.
    pin->layer = WorldParts::kStickLayer;
    pin->AddComponent<engine::BoxCollider2D>()->size({0.1f, 2});
    auto ball = [scene](float x) {
        engine::GameObject* go = WorldParts::Object("Ball", scene, {x, 0});
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->radius(0.1f);
        return go->AddComponent<PullThePin_Ball>();
    };
    PullThePin_Ball* sheltered = ball(1.5f);
    PullThePin_Ball* open = ball(-1);
    engine::GameObject* bomb = WorldParts::Object("Bomb", scene, {0, 0});
    bomb->AddComponent<engine::Rigidbody2D>();
    bomb->AddComponent<engine::CircleCollider2D>()->radius(0.2f);
    auto* boom = bomb->AddComponent<PullThePin_Boom>();
    boom->m_ExplosionRadius = 2;
    Step();
    boom->Explode();
    EXPECT_TRUE(sheltered->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FALSE(open->GetComponent<engine::CircleCollider2D>()->enabled()) << "it falls through everything";
    EXPECT_EQ(open->GetComponent<engine::Rigidbody2D>()->drag(), 0);
    EXPECT_EQ(events.sent, (std::vector<std::string>{"38:false"}));
    StepFrames(2, 0.02f);
    engine::Vector2 vs = sheltered->GetComponent<engine::Rigidbody2D>()->velocity();
    engine::Vector2 vo = open->GetComponent<engine::Rigidbody2D>()->velocity();
    // Sheltered: 500 along (1.5, 2) normalised over one 0.02 s step of a 1 kg ball; open: 400 / 1.5
    // along (-1, 2) normalised.
    EXPECT_NEAR(vs.x, 500 * 0.6f * 0.02f, 0.05f);
    // Worked out, that is 6 for the sheltered ball and about -2.39 for the open one: 266.7 / 2.236
    // * 0.02.
    EXPECT_NEAR(vo.x, -400 / 1.5f * 1 / std::sqrt(5.0f) * 0.02f, 0.05f);
    EXPECT_GT(vo.y, 0) << "thrown upwards, away from a point below the bomb";
    EXPECT_EQ(events.Count(EventID::RestartSmallGame), 0);
    // With the two 0.02 s frames before it, this reaches about 2.09 s after the blast, just beyond
    // the delay.
    StepSeconds(2.05f);
    EXPECT_EQ(events.Count(EventID::RestartSmallGame), 1) << "the loss two seconds later";
    EXPECT_EQ(engine::GameObject::Find("Bomb"), nullptr);
}

// The real scene, played through the small-game panel with taps on the screen.
class PullThePinSceneTest : public LevelRoadTest {
  protected:
    // Plays variant `variant` of the scheduled pull-the-pin games (after chat level 4).
    void Open(int passedBefore) {
        SetLevel(5);
        // One recorded pass makes the panel go on to the second game. The parameter does not work
        // as a count: any value above 0 records a single pass.
        if (passedBefore > 0) Record()->UpdateUserPassSmallGameCount();
        OpenTop(UIID::SmallGamePanel);
        StepSeconds(0.6f);
        ASSERT_TRUE(engine::GameObject::FindObjectOfType<PullThePin_SceneMgr>());
    }
    static void TapWorld(engine::Vector2 world) {
        engine::Vector2 screen = WorldParts::ScreenPoint(world);
        engine::Input::SimulateTouchDown(0, screen);
        Step();
        engine::Input::SimulateTouchUp(0, screen);
        Step();
    }
    // Looks the pin up afresh on each call, which lets tests ask about it after a reload has
    // replaced the objects. The result is null when no pin has the name.
    static PullThePin_Stick* Pin(const std::string& name) {
        for (PullThePin_Stick* s : engine::GameObject::FindObjectsOfType<PullThePin_Stick>()) {
            if (s->name() == name) return s;
        }
        return nullptr;
    }
};

TEST_F(PullThePinSceneTest, TheTopPinThenTheLowerOneWinsTheFirstLevelOnce) {
    Open(0);
    PullThePin_Mgr* mgr = PullThePin_Mgr::S();
    // With 14 columns, three rows in one heap and two in the other give 42 + 28 = 70 balls.
    EXPECT_EQ(mgr->ballNumMax, 14 * 3 + 14 * 2) << "columns 0 to 1.95: 14 times 0.15 is not below 2.1";
    TapWorld({0.5f, 1.5f});
    ASSERT_TRUE(Pin("Pin1")->isMoveOut);
    EXPECT_FALSE(Pin("Pin2")->isMoveOut);
    StepSeconds(3);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr) << "the pin is out of the way";
    EXPECT_EQ(mgr->ballColor, mgr->ballNumMax) << "the grey heap took the colours";
    TapWorld({-0.5f, -1.0f});
    ASSERT_TRUE(Pin("Pin2")->isMoveOut);
    StepSeconds(5);
    EXPECT_GT(mgr->ballInBottle, mgr->ballNumMax - 4);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(log().Count("游戏成功"), 1u);
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("4"), 1);
}

TEST_F(PullThePinSceneTest, TheLowerPinFirstDropsGreyBallsAndReloadsTheSceneOnce) {
    Open(0);
    // In this level the lower pin does not wait for the upper one, so grey balls fall before they
    // can be dyed, and one of them in the bottle is enough to lose.
    TapWorld({-0.5f, -1.0f});
    StepSeconds(2);
    EXPECT_EQ(log().Count("游戏失败"), 1u) << "every later grey ball is absorbed by the latch";
    EXPECT_EQ(LoadedScenes("PullThePin"), 1);
    EXPECT_FALSE(Pin("Pin2")->isMoveOut) << "a fresh scene";
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
}

TEST_F(PullThePinSceneTest, TheSecondLevelsBombBlowsUpTheBottleAndTheGameIsLost) {
    Open(1);
    ASSERT_TRUE(Pin("Pin3"));
    TapWorld({0.5f, 0.5f});
    EXPECT_FALSE(Pin("Pin2")->isMoveOut) << "not before the top pin";
    TapWorld({1.75f, -2.3f});
    ASSERT_TRUE(Pin("Pin3")->isMoveOut);
    // The wait must end between the blast and the reload two seconds after it; any later, the
    // lookup would find a fresh scene with its bottle intact.
    StepSeconds(2.5f);
    engine::GameObject* bottle =
        Pin("Pin3")->gameObject()->parent()->FindChild(PullThePin_Bottle::kObjectName);
    ASSERT_TRUE(bottle);
    EXPECT_FALSE(bottle->activeSelf()) << "the bomb went off on the rim";
    EXPECT_FALSE(Find<SmallGamePanel>(UIID::SmallGamePanel)->m_JumpBtn->gameObject()->activeSelf());
    StepSeconds(2.5f);
    EXPECT_EQ(log().Count("游戏失败"), 1u);
    ASSERT_TRUE(Pin("Pin3"));
    EXPECT_FALSE(Pin("Pin3")->isMoveOut) << "reloaded";
}

}  // namespace
