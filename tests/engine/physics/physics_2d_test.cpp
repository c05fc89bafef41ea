/*
 * Runs small 2D physics scenes in fixed steps of 0.02 seconds and checks where the bodies end up,
 * which contact messages are sent and what the spatial queries find. Scenes are built from still
 * boxes, edges and balls with a rigidbody; recorder components append what they hear to one shared
 * list, so the order of messages between objects can be checked too. Expected heights follow from
 * the shapes: a box of height 1 at 0 has its top at 0.5, so a ball of radius 0.25 rests at 0.75.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

// Shared by all recorders and emptied in SetUp, or a test would see the messages of the one
// before.
std::vector<std::string> g_messages;

// Writes down every contact message its object hears, as "<self>:<kind>:<other>".
class ContactRecorder : public Component, public ContactReceiver2D {
  public:
    bool destroyOtherOnEnter = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("enter", c.gameObject());
        // The message is noted first, so the enter is on record even when the handler then
        // destroys the other object.
        if (destroyOtherOnEnter) Object::Destroy(c.gameObject());
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", c.gameObject()); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c.gameObject()); }
    void OnTriggerEnter2D(Collider2D* other) override { Note("trigger", other->gameObject()); }
    void OnTriggerExit2D(Collider2D* other) override { Note("trigger-exit", other->gameObject()); }

  private:
    void Note(const char* kind, GameObject* other) {
        g_messages.push_back(name() + ":" + kind + ":" + (other ? other->name() : "?"));
    }
};

class Physics2DTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_messages.clear();
    }

    // Makes a still shape: it has no rigidbody, so gravity leaves it in place. The size is the
    // full width and height, centred on the position.
    static BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->position({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size(size);
        return box;
    }
    // Makes a moving circle and returns its body; the collider is fetched from the object when a
    // test needs it.
    static Rigidbody2D* Ball(const std::string& name, Vector2 at, float radius = 0.25f, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->position({at.x, at.y, 0});
        auto* body = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->radius(radius);
        return body;
    }
    static float Y(Component* c) { return c->transform()->position().y; }
    // Physics steps only (the frame loop runs one per 0.02 s frame here).
    static void Steps(int n) { StepFrames(n, 0.02f); }
};

TEST_F(Physics2DTest, ABallFallsOntoAFloorAndRestsTheSameWayEveryRun) {
    // The lambda builds its whole scene itself, so that both runs start from the same state.
    auto run = [] {
        Box("Floor", {0, 0}, {10, 1});
        Rigidbody2D* ball = Ball("Ball", {0.3f, 3});
        float start = Y(ball);
        Steps(5);
        float falling = Y(ball);
        Steps(200);
        return std::vector<float>{start, falling, Y(ball), ball->velocity().y};
    };
    std::vector<float> first = run();
    EXPECT_LT(first[1], first[0]) << "gravity pulls it down";
    EXPECT_NEAR(first[2], 0.5f + 0.25f, 0.02f) << "it rests on the floor's top";
    EXPECT_NEAR(first[3], 0, 1e-3f);

    // Without these resets the first floor and ball would still be there and change the second
    // run.
    engine::Engine::ResetWorld();
    engine::ResetHooks::ResetAll();
    // The floats are compared exactly and not within a tolerance, so any difference in the order
    // of the calculation would show.
    EXPECT_EQ(run(), first) << "the fixed step makes the game repeat exactly";
}

TEST_F(Physics2DTest, ContactsSayEnterOnceThenStayEachStepThenExit) {
    Box("Floor", {0, 0}, {10, 1})->gameObject()->AddComponent<ContactRecorder>();
    // The ball starts 0.01 above its resting height of 0.75, so it lands within the first few
    // steps.
    Rigidbody2D* ball = Ball("Ball", {0, 0.76f});
    ball->gameObject()->AddComponent<ContactRecorder>();
    Steps(3);
    // Guards the iterator range below, which would run past the end with fewer than four messages.
    ASSERT_GE(g_messages.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(g_messages.begin(), g_messages.begin() + 4),
              (std::vector<std::string>{"Floor:enter:Ball", "Ball:enter:Floor", "Floor:stay:Ball",
                                        "Ball:stay:Floor"}));
    EXPECT_EQ(std::count(g_messages.begin(), g_messages.end(), "Ball:enter:Floor"), 1);

    g_messages.clear();
    ball->transform()->position({0, 5, 0});  // moved by code, away from the floor
    // Moving the transform sends nothing by itself; the next step notices the separation and tells
    // both sides once.
    Steps(1);
    EXPECT_EQ(g_messages, (std::vector<std::string>{"Floor:exit:Ball", "Ball:exit:Floor"}));
    g_messages.clear();
    Steps(3);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(Physics2DTest, SwitchingAShapeOffEndsItsContactsAndLetsTheBallFallThrough) {
    BoxCollider2D* pin = Box("Pin", {0, 0}, {4, 0.2f});
    Rigidbody2D* ball = Ball("Ball", {0, 1});
    ball->gameObject()->AddComponent<ContactRecorder>();
    Steps(100);
    // The pin's top is at 0.1, half its height of 0.2, and the ball's centre is one radius above
    // that.
    EXPECT_NEAR(Y(ball), 0.1f + 0.25f, 0.02f);
    g_messages.clear();
    pin->enabled(false);
    Steps(60);
    // The ball hears one exit although the shape was switched off and not moved away. The pin has
    // no recorder, so its side is not listed.
    EXPECT_EQ(g_messages, (std::vector<std::string>{"Ball:exit:Pin"}));
    EXPECT_LT(Y(ball), -2);
}

TEST_F(Physics2DTest, AnEdgeChainStopsBallsFromEitherSide) {
    GameObject* cup = GameObject::Create("Cup");
    // Four points make three edges: two walls and a floor at -1, open at the top.
    cup->AddComponent<EdgeCollider2D>()->points({{-1, 1}, {-1, -1}, {1, -1}, {1, 1}});
    Rigidbody2D* inside = Ball("Inside", {0, 0});
    Rigidbody2D* above = Ball("Above", {3, 3});
    GameObject* lid = GameObject::Create("Lid");
    // This edge runs from right to left, while the cup's floor runs from left to right; balls
    // coming from above have to be held by both.
    lid->AddComponent<EdgeCollider2D>()->points({{4, 0}, {2, 0}});
    Steps(100);
    EXPECT_NEAR(Y(inside), -1 + 0.25f, 0.02f) << "held by the cup's floor from inside";
    EXPECT_NEAR(Y(above), 0.25f, 0.02f) << "held by an edge drawn the other way";
}

TEST_F(Physics2DTest, ATriggerFeelsTheBallEnterWithoutHoldingItUp) {
    BoxCollider2D* area = Box("Bottle", {0, 0}, {2, 2});
    area->isTrigger(true);
    area->gameObject()->AddComponent<ContactRecorder>();
    // The ball touches the area from 1 + 0.25 = 1.25 down to -1.25, so falling below -3 takes it
    // all the way through. The recorder has no handler for staying in a trigger, so only the enter
    // and the exit are listed.
    Rigidbody2D* ball = Ball("Ball", {0, 2});
    Steps(120);
    EXPECT_LT(Y(ball), -3) << "it falls through";
    EXPECT_EQ(g_messages, (std::vector<std::string>{"Bottle:trigger:Ball", "Bottle:trigger-exit:Ball"}));
}

TEST_F(Physics2DTest, IgnoredLayerPairsNeverTouch) {
    Physics2D::IgnoreLayerCollision(8, 9);
    // The pair was set as 8 and 9 and is asked as 9 and 8: the order of the layers does not
    // matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Box("Floor", {0, 0}, {10, 1}, 9);
    Rigidbody2D* ghost = Ball("Ghost", {-1, 2}, 0.25f, 8);
    // The second ball is on a layer that still collides, which shows that the floor works and only
    // the pair is ignored.
    Rigidbody2D* solid = Ball("Solid", {1, 2}, 0.25f, 0);
    Steps(100);
    EXPECT_LT(Y(ghost), -2);
    EXPECT_NEAR(Y(solid), 0.75f, 0.02f);
}

TEST_F(Physics2DTest, ForcesActOverAStepImpulsesAtOnceAndDragSlows) {
    // With gravity off, the velocities come from the pushes alone; the balls are 5 apart, so they
    // do not touch.
    Physics2D::gravity({0, 0});
    Rigidbody2D* pushed = Ball("Pushed", {0, 0});
    pushed->mass(2);
    Rigidbody2D* kicked = Ball("Kicked", {0, 5});
    Steps(1);
    pushed->AddForce({10, 0});
    kicked->AddForce({3, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(kicked->velocity().x, 3) << "an impulse changes the velocity at once";
    EXPECT_FLOAT_EQ(pushed->velocity().x, 0) << "a force waits for the step";
    Steps(1);
    // Force over mass times the step: 10 / 2 * 0.02 = 0.1. One step later it is still 0.1 and not
    // 0.2, because the force is used up.
    EXPECT_NEAR(pushed->velocity().x, 10.0f / 2 * 0.02f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(pushed->velocity().x, 0.1f, 1e-5f) << "a force lasts one step";

    kicked->drag(5);
    Steps(10);
    // The bound is loose on purpose of no exact formula: plain exponential decay over 10 steps,
    // 0.2 seconds, would leave about 3 * 0.37 = 1.1, well under 2.1.
    EXPECT_LT(kicked->velocity().x, 3 * 0.7f);
    EXPECT_GT(kicked->velocity().x, 0);
}

TEST_F(Physics2DTest, QueriesFindShapesByPlaceAndLayerMask) {
    LayerMask::SetLayerName(8, "Stick");
    int stick = LayerMask::GetMask({"Stick"});
    BoxCollider2D* near = Box("Near", {3, 0}, {1, 1}, 8);
    BoxCollider2D* far = Box("Far", {6, 0}, {1, 1}, 0);
    BoxCollider2D* off = Box("Off", {0, 4}, {1, 1});
    off->enabled(false);
    CircleCollider2D* round = Ball("Round", {0, -3}, 0.5f)->GetComponent<CircleCollider2D>();

    // Near covers x from 2.5 to 3.5 and y from -0.5 to 0.5. No step has run yet, so queries cannot
    // depend on one.
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.3f}), near) << "found before the first step";
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.3f}, LayerMask::GetMask({"Default"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4}), nullptr) << "a shape switched off";
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, -3}), round);
    // The point is 0.45 off the centre both ways, about 0.64 in all and so beyond the radius of
    // 0.5, though within the square around the circle.
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, -2.55f}), nullptr) << "outside the circle, inside its box";

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // Near's left side is at 3 - 0.5 = 2.5, which is why a ray of length 2.4 finds nothing.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f).collider, nullptr) << "too short";
    // The inverted mask leaves out Near's layer, so the ray passes through it and reaches Far.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, ~stick).collider, far);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}, stick).collider, near);
    // Coming from the other end, the line crosses Far first, but the mask passes over it.
    EXPECT_EQ(Physics2D::Linecast({10, 0}, {0, 0}, stick).collider, near);
    EXPECT_EQ(Physics2D::Raycast({6, 0.2f}, {0, 0}, 0).collider, far) << "a ray of no length is a point";
    EXPECT_EQ(Physics2D::Raycast({6, 0.2f}, {1, 0}).distance, 0) << "a ray from inside hits at once";

    // Near ends at 3.5 and Far begins at 5.5, each 1 away from the centre at 4.5: a radius of 1.2
    // reaches both, 0.9 neither.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f), (std::vector<Collider2D*>{near, far}))
        << "in the order they were enabled";
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 0.9f), (std::vector<Collider2D*>{}));
    Object::Destroy(near->gameObject());
    // No frame has run since Destroy, yet the query already leaves the shape out.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f), (std::vector<Collider2D*>{far})) << "destroyed";
}

TEST_F(Physics2DTest, AShapeMovedByCodeIsWhereItsTransformIs) {
    BoxCollider2D* pin = Box("Pin", {0, 0}, {2, 0.2f});
    Rigidbody2D* ball = Ball("Ball", {0, 1});
    Steps(60);
    float resting = Y(ball);
    pin->transform()->position({7, 0, 0});
    // Both queries run before the next step, so they have to follow the transform at once.
    EXPECT_EQ(Physics2D::OverlapPoint({7, 0}), pin);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Steps(60);
    EXPECT_LT(Y(ball), resting - 2) << "the pulled pin no longer holds it";
}

TEST_F(Physics2DTest, AShapeOnAChildIsAPartOfTheBodyAbove) {
    Box("Floor", {0, 0}, {10, 1});
    Rigidbody2D* body = Ball("Cart", {0, 3}, 0.1f);
    // The arm hangs beside the cart and has no rigidbody of its own, so its box has to attach to
    // the body of the parent.
    GameObject* arm = GameObject::Create("Arm", body->gameObject());
    arm->transform()->localPosition({2, 0, 0});
    arm->AddComponent<BoxCollider2D>()->size({0.5f, 0.5f});
    Steps(1);
    EXPECT_EQ(arm->GetComponent<BoxCollider2D>()->attachedRigidbody(), body);
    Steps(150);
    // The box reaches 0.25 below its centre and the ball only 0.1, so the arm is what meets the
    // floor, with its centre near 0.75.
    EXPECT_NEAR(arm->transform()->position().y, 0.5f + 0.25f, 0.05f) << "the arm falls with its body";
}

TEST_F(Physics2DTest, AHandlerMayDestroyWhatItTouches) {
    // The floor hears the enter first, as in the contact order above, and destroys the ball before
    // the ball's own message is due.
    Box("Floor", {0, 0}, {10, 1})->gameObject()->AddComponent<ContactRecorder>()->destroyOtherOnEnter = true;
    Rigidbody2D* ball = Ball("Ball", {0, 0.76f});
    ball->gameObject()->AddComponent<ContactRecorder>();
    Steps(5);
    EXPECT_EQ(g_messages, (std::vector<std::string>{"Floor:enter:Ball"}))
        << "the ball hears nothing once destroyed";
    EXPECT_EQ(GameObject::Find("Ball"), nullptr);
}

}  // namespace
