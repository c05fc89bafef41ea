/*
 * Plays the wipe mini-game at three depths: strokes handed straight to the wipe, simulated mouse
 * input, and the real scenes opened through the small-game panel. A stroke runs from lastClickPos
 * to a screen point, lays marks under maskParent and casts rays that switch off tagged smudges,
 * each hit lowering obstacleCount by one. The hit that brings the count to 0 starts the win, and
 * two seconds later OnPassSmallGame is sent, which the fixture adds up in passes. Begin has to run
 * before a stroke, because the wipe takes its counts and the depth of the plane on its first
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/wipe/p_photo.h"
#include "game/levels/smallgames/wipe/photo_mgr.h"
#include "game/levels/smallgames/wipe/wipe_phone.h"
#include "game/levels/smallgames/wipe/wipe_phone_mgr.h"
#include "game/levels/smallgames/wipe/wipe_scene_parts.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

constexpr float kNear = 1e-3f;

// Turned by (90, 0, 0): its own up axis points along the plane's z.
void ExpectFlat(engine::Quaternion turn) {
    engine::Vector3 up = turn * engine::Vector3::up();
    EXPECT_NEAR(up.x, 0, kNear);
    EXPECT_NEAR(up.y, 0, kNear);
    EXPECT_NEAR(up.z, 1, kNear);
}

// A wipe over the plane under the top camera, with its holders and a mark template, and the passes
// it reports counted. Smudges are small boxes tagged "Obstacle" a test lays where it expects rays.
class WipePhoneTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        WipeParts::TopCamera();
        engine::GameObject* go = engine::GameObject::Create("Wipe");
        wipe = go->AddComponent<WipePhone>();
        wipe->maskParent = engine::GameObject::Create("Masks", go);
        wipe->obstacleParent = engine::GameObject::Create("Obstacles", go);
        // An empty builder is enough for a mark, since the tests look only at where it lies and
        // how it is turned.
        wipe->maskPrefab = [](engine::GameObject*) {};
        Velorn::EventSystem::S()->Register(
            EventID::OnPassSmallGame, Velorn::OnEvent([this](int, const engine::ObjectArray&) { ++passes; }));
    }
    // Runs the first frame, where the wipe takes its counts and the screen depth of the plane.
    void Begin(int obstacleCount) {
        // The count is written before the step because the wipe reads it on that frame. After
        // Begin(4), a lift in the one-stroke variant puts it back to 4.
        wipe->obstacleCount = obstacleCount;
        Step();
    }
    engine::GameObject* Smudge(engine::Vector2 at, float size = 0.05f) {
        engine::GameObject* go =
            engine::GameObject::Create("Smudge" + std::to_string(smudges.size()), wipe->obstacleParent.get());
        go->tag = WipePhone::kObstacleTag;
        // The plane lies in x and z, so the second plane coordinate goes into z and the height
        // stays 0.
        go->transform()->position({at.x, 0, at.y});
        // The default 0.05 is much narrower than the smallest gap between rays in the stroke test
        // (0.31 / 2 = 0.155), so a ray cannot take a neighbour with it.
        go->AddComponent<engine::BoxCollider>()->size = {size, 0.1f, size};
        smudges.push_back(go);
        return go;
    }
    static engine::Vector3 Screen(engine::Vector2 plane) { return WorldParts::ScreenPoint(plane); }
    std::vector<engine::GameObject*> Marks() const {
        std::vector<engine::GameObject*> marks;
        for (size_t i = 0; i < wipe->maskParent->childCount(); ++i) {
            engine::GameObject* mark = wipe->maskParent->GetChild(i);
            // Destroyed marks are left out so that a test can clear the old ones and count the new
            // ones within the same frame.
            if (!mark->IsDestroyed()) marks.push_back(mark);
        }
        return marks;
    }
    int Hidden() const {
        int hidden = 0;
        // Smudges the test itself switched off count too, and only those added since the list was
        // last cleared are looked at.
        for (engine::GameObject* s : smudges)
            hidden += s->activeSelf() ? 0 : 1;
        return hidden;
    }
    // A stroke from lastClickPos to `to`, as one frame of a held finger moves it.
    void WipeTo(engine::Vector2 to) { wipe->SpawnMaskObj(Screen(to)); }
    void WipeFrom(engine::Vector2 from, engine::Vector2 to) {
        // With the same point at both ends the stroke has length 0, which acts as a press on the
        // spot with one mark and one ray.
        wipe->lastClickPos = Screen(from);
        WipeTo(to);
    }

    WipePhone* wipe = nullptr;
    std::vector<engine::GameObject*> smudges;
    int passes = 0;
};

TEST_F(WipePhoneTest, AStrokeLaysMarksForwardFromItsStartAndCastsRaysBackFromItsEnd) {
    struct Case {
        const char* what;
        float length;
        int count;
        float spacing = 0.3f;
    };
    // The length must exceed the spacing to earn a second mark: 0.31 / 0.3 is 1.03, so floor + 1
    // gives 2, while exactly 0.3 stays at 1. A spacing of 0 must not be divided by, and the stroke
    // still gets one mark. The same count holds for marks and rays.
    const Case cases[] = {
        {"1.0 at 0.3: floor(3.33) + 1", 1.0f, 4},
        {"just over the spacing", 0.31f, 2},
        {"the spacing itself", 0.3f, 1},
        {"less than the spacing", 0.2f, 1},
        {"a press where the finger already was", 0.0f, 1},
        {"no spacing set", 1.0f, 1, 0.0f},
    };
    // All cases together wipe 10 smudges, so a count of 100 keeps the win out of the way.
    Begin(100);
    const engine::Vector2 a{-1.0f, 0.5f};
    // This is a unit vector (0.36 + 0.64 = 1), so a case's length is the true distance from a to
    // b. Its unequal parts would also reveal x and z being swapped.
    const engine::Vector2 direction{0.6f, -0.8f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wipe->minDisSpawnMaskPrefab = c.spacing;
        // Marks() returns its own list, so destroying objects does not disturb the loop.
        for (engine::GameObject* mark : Marks())
            engine::Object::Destroy(mark);
        const engine::Vector2 b{a.x + direction.x * c.length, a.y + direction.y * c.length};
        // One small smudge where each ray should go (from the end back towards the start) and one
        // at the start, which no ray of a moving stroke reaches.
        smudges.clear();
        std::vector<engine::GameObject*> expected;
        for (int i = 0; i < c.count; ++i) {
            // For length 1.0 and 4 rays, back is 0, 0.25, 0.5 and 0.75, which puts the smudges
            // 1.0, 0.75, 0.5 and 0.25 away from the start.
            float back = static_cast<float>(i) / static_cast<float>(c.count);
            expected.push_back(Smudge({b.x + (a.x - b.x) * back, b.y + (a.y - b.y) * back}));
        }
        // A press has its one ray at the start itself, so the smudge that must survive is laid
        // only for strokes that move.
        engine::GameObject* start = c.length > 0 ? Smudge(a) : nullptr;

        WipeFrom(a, b);

        for (engine::GameObject* s : expected)
            EXPECT_FALSE(s->activeSelf()) << s->name() << " under a ray";
        if (start) {
            EXPECT_TRUE(start->activeSelf()) << "no ray at the stroke's start";
            // Every case starts at the same point, so a smudge left active here could catch the
            // ray of the later press. Switching it off by hand does not touch obstacleCount.
            start->SetActive(false);
        }
        const std::vector<engine::GameObject*> marks = Marks();
        ASSERT_EQ(marks.size(), static_cast<size_t>(c.count));
        // Marks run the other way from the rays: the 1.0 stroke has them at 0, 0.25, 0.5 and 0.75
        // from the start, so its end gets a ray but no mark.
        const float step = c.length / static_cast<float>(c.count);
        for (int i = 0; i < c.count; ++i) {
            engine::Vector3 p = marks[static_cast<size_t>(i)]->transform()->position();
            EXPECT_NEAR(p.x, a.x + direction.x * step * static_cast<float>(i), kNear) << i;
            EXPECT_NEAR(p.y, WipePhone::kMaskHeight, kNear);
            EXPECT_NEAR(p.z, a.y + direction.y * step * static_cast<float>(i), kNear) << i;
            ExpectFlat(marks[static_cast<size_t>(i)]->transform()->localRotation());
        }
        // The end is kept as the start of the next stroke, which joins the strokes of successive
        // frames without a gap.
        EXPECT_EQ(wipe->lastClickPos, Screen(b));
        StepFrames(1);
    }
    EXPECT_EQ(wipe->obstacleCount, 100 - 4 - 2 - 1 - 1 - 1 - 1);
}

TEST_F(WipePhoneTest, TheFourthSmudgeStartsTheWinOnceAndThePassComesTwoSecondsLater) {
    wipe->victorycFX = WipeParts::BuildVictory;
    engine::GameObject* top = engine::GameObject::Create("Top");
    engine::GameObject* replace = engine::GameObject::Create("Replace");
    engine::GameObject* close = engine::GameObject::Create("Close");
    replace->SetActive(false);
    wipe->TopSpriteGo = top;
    wipe->replaceImg = replace;
    wipe->closeImg = close;
    // Five smudges stand against a count of 4, so one is left to wipe after the win has begun.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f, 2.5f})
        Smudge({x, 0}, 0.4f);
    Begin(4);

    for (float x : {-1.5f, -0.5f, 0.5f})
        WipeFrom({x, 0}, {x, 0});
    EXPECT_EQ(Hidden(), 3);
    EXPECT_FALSE(wipe->m_IsFinished);
    EXPECT_TRUE(top->activeSelf());
    WipeFrom({1.5f, 0}, {1.5f, 0});
    EXPECT_TRUE(wipe->m_IsFinished);
    EXPECT_TRUE(replace->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    EXPECT_FALSE(top->activeSelf());

    // The effect is looked for one frame after the winning stroke, not straight after the call.
    Step();
    ASSERT_TRUE(wipe->m_VictorycFX);
    engine::Transform* fx = wipe->m_VictorycFX->transform();
    EXPECT_EQ(fx->parent(), wipe->transform());
    EXPECT_NEAR(fx->position().y, 1, kNear);
    ExpectFlat(fx->rotation());
    EXPECT_TRUE(wipe->m_VictorycFX->GetComponent<engine::ParticleSystem>()->isPlaying());

    // A smudge wiped after the win has begun still goes, and starts nothing more.
    WipeFrom({2.5f, 0}, {2.5f, 0});
    EXPECT_EQ(Hidden(), 5);
    // The count is not held at 0: five hits on a count of 4 give -1. Neither that nor a direct
    // call to OnFinished() may start a second effect.
    EXPECT_EQ(wipe->obstacleCount, -1);
    wipe->OnFinished();
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::ParticleSystem>().size(), 1u) << "one effect";

    // Two single frames and 1.85 s have gone by since the win, which is still short of 2 s. The
    // next 0.2 s brings it past 2.05 s.
    StepSeconds(1.85f);
    EXPECT_EQ(passes, 0) << "not before 2 s";
    EXPECT_TRUE(wipe->m_VictorycFX);
    StepSeconds(0.2f);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(wipe->m_VictorycFX) << "the effect goes with the pass";
    StepSeconds(3);
    EXPECT_EQ(passes, 1) << "reported once";
}

TEST_F(WipePhoneTest, AWinWithoutTheOptionalPiecesStillPasses) {
    // SetUp leaves the victory effect and the top, replace and close objects unset as well, so
    // this win has only the count and the event to work with.
    wipe->maskParent = nullptr;
    wipe->maskPrefab = nullptr;
    Smudge({0, 0}, 0.4f);
    Begin(1);
    WipeFrom({0, 0}, {0, 0});
    EXPECT_TRUE(wipe->m_IsFinished);
    StepSeconds(2.1f);
    EXPECT_EQ(passes, 1);
}

TEST_F(WipePhoneTest, ASceneUnloadedDuringTheVictoryReportsNoPass) {
    Smudge({0, 0}, 0.4f);
    Begin(1);
    WipeFrom({0, 0}, {0, 0});
    ASSERT_TRUE(wipe->m_IsFinished);
    // The wipe is destroyed halfway through the two-second wait, and the 2 s that follow run well
    // past the moment the pass would have come.
    StepSeconds(1);
    engine::Object::Destroy(wipe->gameObject());
    StepSeconds(2);
    EXPECT_EQ(passes, 0);
}

class WipeReductionTest : public WipePhoneTest {
  protected:
    void SetUp() override {
        WipePhoneTest::SetUp();
        wipe->isReduction = true;
        cloth = engine::GameObject::Create("Cloth");
        // The resting place and the 30 degree turn differ from anything a held finger gives, so
        // the return after a lift can be told from staying put.
        cloth->transform()->position({3, 0, 4});
        cloth->transform()->rotation(engine::Quaternion::Euler(0, 30, 0));
        wipe->followItems = cloth;
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f})
            Smudge({x, 0}, 0.4f);
        Begin(4);
    }
    // A finger pressed at `from`, moved to `to` over `frames` frames, and lifted there.
    static void Stroke(engine::Vector2 from, engine::Vector2 to, int frames = 4) {
        // Each input change gets its own frame, so press, moves and lift are seen in turn. Going
        // from -1.8 to 1.8 in 4 frames puts the finger at -0.9, 0, 0.9 and 1.8. None of these lies
        // on a smudge 0.4 wide, so the rays spread along each frame's stroke have to do the
        // wiping.
        engine::Input::SimulateMouseDown(0, WorldParts::ScreenPoint(from));
        Step();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::SimulateMouseMove(
                WorldParts::ScreenPoint({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
            Step();
        }
        engine::Input::SimulateMouseUp(0, WorldParts::ScreenPoint(to));
        Step();
    }
    engine::GameObject* cloth = nullptr;
};

TEST_F(WipeReductionTest, TheClothFollowsTheHeldFingerFlatAndALiftWithASmudgeLeftBringsAllFourBack) {
    engine::Input::SimulateMouseDown(0, WorldParts::ScreenPoint({-1.8f, 0}));
    Step();
    // The finger stops at x = 1.0, before the last smudge, which begins at 1.3. Three of the four
    // are wiped and the stroke falls short of a win.
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        engine::Input::SimulateMouseMove(WorldParts::ScreenPoint({x, 0.1f}));
        Step();
    }
    EXPECT_EQ(Hidden(), 3);
    EXPECT_EQ(wipe->obstacleCount, 1);
    EXPECT_FALSE(Marks().empty());
    engine::Vector3 held = cloth->transform()->position();
    EXPECT_NEAR(held.x, 1.0f, kNear);
    EXPECT_NEAR(held.y, 0, kNear);
    EXPECT_NEAR(held.z, 0.1f, kNear);
    EXPECT_EQ(cloth->transform()->rotation(), engine::Quaternion::identity());

    engine::Input::SimulateMouseUp(0, WorldParts::ScreenPoint({1.0f, 0.1f}));
    Step();
    EXPECT_EQ(Hidden(), 0) << "every smudge back";
    EXPECT_EQ(wipe->obstacleCount, 4);
    // The marks get one more frame to disappear before they are looked for.
    Step();
    EXPECT_TRUE(Marks().empty());
    engine::Vector3 back = cloth->transform()->position();
    EXPECT_NEAR(back.x, 3, kNear);
    EXPECT_NEAR(back.z, 4, kNear);
    EXPECT_NEAR(cloth->transform()->eulerAngles().y, 30, 0.01f);
    EXPECT_FALSE(wipe->m_IsFinished);
}

TEST_F(WipeReductionTest, TheLiftThatEndsTheWinningStrokeLeavesThePictureClean) {
    Stroke({-1.8f, 0}, {1.8f, 0});
    EXPECT_TRUE(wipe->m_IsFinished);
    EXPECT_EQ(Hidden(), 4) << "the smudges stay wiped after the lift";
    // Another whole stroke during the victory, with its own press and lift, must not lead to a
    // second report.
    Stroke({-1.8f, 0}, {1.8f, 0});
    StepSeconds(2.1f);
    EXPECT_EQ(passes, 1);
}

// The real scenes, as the schedule plays them through the small-game panel.
class WipeScenesTest : public LevelRoadTest {
  protected:
    template <class Mgr, class Wipe>
    Wipe* Open(int curLevel) {
        // The level decides which wipe the panel shows, so it is set before the panel opens. The
        // 0.6 s give the panel time to bring its scene up before the search.
        SetLevel(curLevel);
        OpenTop(UIID::SmallGamePanel);
        StepSeconds(0.6f);
        Mgr* mgr = engine::GameObject::FindObjectOfType<Mgr>();
        if (!mgr) return nullptr;
        return engine::GameObject::FindObjectOfType<Wipe>();
    }
    // Every smudge of the wipe on show is tagged, and the ray through its middle finds it.
    static void ExpectWipeable(WipePhone* wipe) {
        ASSERT_TRUE(wipe);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        ASSERT_EQ(wipe->obstacleParent->childCount(), 4u);
        for (size_t i = 0; i < wipe->obstacleParent->childCount(); ++i) {
            engine::GameObject* smudge = wipe->obstacleParent->GetChild(i);
            EXPECT_TRUE(smudge->CompareTag(WipePhone::kObstacleTag));
            engine::RaycastHit hit;
            // Projecting the smudge to the screen and casting back follows the path of a finger,
            // so a collider lying in front of the smudge would be hit first and fail the check.
            ASSERT_TRUE(engine::Physics::Raycast(
                camera->ScreenPointToRay(camera->WorldToScreenPoint(smudge->transform()->position())), hit));
            EXPECT_EQ(hit.collider->gameObject(), smudge);
        }
    }
};

TEST_F(WipeScenesTest, TheScheduledPhoneIsTheOneStrokeVariant) {
    WipePhone* wipe = Open<WipePhoneMgr, WipePhone>(7);
    ExpectWipeable(wipe);
    EXPECT_TRUE(wipe->isReduction);
    EXPECT_EQ(wipe->gameObject()->name(), "Phone2");
    EXPECT_TRUE(wipe->m_IsStarting) << "the panel's tip has shown";
}

TEST_F(WipeScenesTest, TheScheduledPhotoTurnsTheCameraWarmAndIsWonByWipingItsPrints) {
    PPhoto* wipe = Open<PhotoMgr, PPhoto>(10);
    ExpectWipeable(wipe);
    EXPECT_FALSE(wipe->isReduction);
    EXPECT_EQ(engine::Camera::main()->backgroundColor, wipe->m_CameraBgColor);
    engine::Camera* camera = engine::Camera::main();
    std::vector<engine::Vector3> prints;
    for (size_t i = 0; i < 4; ++i)
        prints.push_back(
            camera->WorldToScreenPoint(wipe->obstacleParent->GetChild(i)->transform()->position()));
    for (const engine::Vector3& print : prints) {
        engine::Input::SimulateTouchDown(0, print);
        Step();
        // Lifting between prints loses nothing because isReduction is off. In the one-stroke
        // variant a lift with smudges left would bring them all back.
        engine::Input::SimulateTouchUp(0, print);
        Step();
    }
    EXPECT_TRUE(wipe->m_IsFinished);
    StepSeconds(2.1f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    // The record keeps the pass of level 10 under "9", one below the number given to Open.
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("9"), 1);
}

}  // namespace
