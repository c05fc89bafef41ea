/*
 * Checks a component that moves a node from a start to an end position, in local or world space,
 * with an optional delay. Make builds a parent and child, applies the defaults and then the test's
 * own settings, after which the test starts the move, steps time and reads the position. The moves
 * are linear, so expected values are plain proportions of the distance.
 */
#include "framework/ui/anim/dormant/position_tween_behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace engine::tween;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

constexpr float kFrame = 0.05f;

// A node under a parent at (100, 0, 0), moving from (0, 0, 0) to (10, 0, 0) linearly in 1 s.
class PositionTweenBehaviourTest : public WorldTest {
  protected:
    // The configure callback runs after the defaults, so a test can override them, and still
    // inside the creation callback, so its settings are in place when the component reads its
    // start position at creation. Each call points node at the newest object.
    PositionTweenBehaviour* Make(const std::function<void(PositionTweenBehaviour*)>& configure) {
        GameObject* root = GameObject::Instantiate("Panel", [&](GameObject* go) {
            go->transform()->localPosition({100, 0, 0});
            GameObject* node = GameObject::Create("Node", go);
            // This differs from the default start of 0, so a test can tell whether the node was
            // put at the start or left where it was.
            node->transform()->localPosition({-5, 0, 0});
            auto* b = node->AddComponent<PositionTweenBehaviour>();
            b->m_EndPosition = {10, 0, 0};
            b->m_Duration = 1;
            b->m_EaseMode = Ease::Linear;
            configure(b);
        });
        node = root->FindChild("Node")->transform();
        return node->GetComponent<PositionTweenBehaviour>();
    }
    float X() const { return node->localPosition().x; }
    Transform* node = nullptr;
};

}  // namespace

TEST_F(PositionTweenBehaviourTest, AutoPlayStartsOnTheFirstFrameFromTheStartPosition) {
    Make([](PositionTweenBehaviour* b) { b->m_AutoPlayOnStart = true; });
    EXPECT_FLOAT_EQ(X(), -5) << "nothing before the first frame";
    // One frame of a 1 s move over 10 units is 0.05 * 10 = 0.5. Without the jump to the start
    // first, x would still be below 0.
    Step(kFrame);
    EXPECT_NEAR(X(), 0.5f, 1e-4f) << "put at the start, then a frame along";
    StepSeconds(0.95f, kFrame);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(PositionTweenBehaviourTest, TheDelayIsTheCallersThenTheEditorsThenNone) {
    struct Case {
        float argument, field, expectedDelay;
    };
    // A positive argument wins over the field, an argument of 0 falls back to the field, and -1
    // with a field of 0 means no delay.
    const Case cases[] = {{0.5f, 0.2f, 0.5f}, {0, 0.2f, 0.2f}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedDelay);
        auto* b = Make([&](PositionTweenBehaviour* pb) { pb->m_DelayTime = c.field; });
        b->StartAnim(c.argument);
        // The node jumps to its start within the call, even when the move itself has to wait.
        EXPECT_FLOAT_EQ(X(), 0);
        if (c.expectedDelay > 0) {
            StepSeconds(c.expectedDelay, kFrame);
            EXPECT_NEAR(X(), 0, 1e-4f) << "still waiting";
        }
        StepSeconds(0.5f, kFrame);
        EXPECT_NEAR(X(), 5, 1e-4f);
        // Removes the whole panel through the parent, so the next round does not leave several
        // panels moving side by side.
        Object::Destroy(node->parent()->gameObject());
    }
}

TEST_F(PositionTweenBehaviourTest, AStartTakenAtCreationStaysThatStart) {
    auto* b = Make([](PositionTweenBehaviour* pb) {
        pb->m_AutoSyncStartPosition = true;
        pb->m_StartPos = {99, 0, 0};
    });
    EXPECT_EQ(b->startPos(), Vector3(-5, 0, 0));
    // The start was read as -5 at creation, replacing the configured 99. Moving the node to 3 must
    // not count, so StartAnim puts it back at -5.
    node->localPosition({3, 0, 0});
    b->StartAnim(0);
    EXPECT_FLOAT_EQ(X(), -5) << "later moves do not change the start";
}

TEST_F(PositionTweenBehaviourTest, WorldModeMovesInWorldPositions) {
    auto* b = Make([](PositionTweenBehaviour* pb) {
        pb->m_IsLocalPosition = false;
        pb->m_AutoSyncStartPosition = true;
        pb->m_EndPosition = {200, 0, 0};
    });
    // The parent at 100 plus the local -5 gives 95 in the world. The end of 200 is also a world
    // value, so it is compared with position() and not with X().
    EXPECT_EQ(b->startPos(), Vector3(95, 0, 0));
    b->StartAnim(0);
    StepSeconds(1.0f, kFrame);
    EXPECT_NEAR(node->position().x, 200, 1e-3f);
}

TEST_F(PositionTweenBehaviourTest, WithoutAdjustingTheStartItMovesFromWhereItIs) {
    auto* b = Make([](PositionTweenBehaviour* pb) { pb->m_AdjustStartPosition = false; });
    b->StartAnim(0);
    // Halfway from -5 to 10 is 2.5; a move from the start position 0 would be at 5.
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
}

TEST_F(PositionTweenBehaviourTest, StopAnimStopsTheLatestMoveEvenAfterAnEarlierOneEnded) {
    auto* b = Make([](PositionTweenBehaviour* pb) { pb->m_AdjustStartPosition = false; });
    b->StartAnim(0);
    StepSeconds(0.5f, kFrame);
    b->m_Duration = 2;
    b->m_EndPosition = {20, 0, 0};
    // The first move is still running and ends 0.5 s into the next wait, while this one lasts 2 s.
    // Its end must not make StopAnim lose track of the newer move, which still has 1 s to go when
    // it is stopped.
    b->StartAnim(0);
    StepSeconds(1.0f, kFrame);  // the first move has ended by now
    b->StopAnim();
    float stopped = X();
    StepSeconds(1.0f, kFrame);
    EXPECT_FLOAT_EQ(X(), stopped);
    EXPECT_LT(stopped, 20);
}
