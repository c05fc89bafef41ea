/*
 * Plays the line-drawing ball game at three scales: a line alone beside two walls, a small level
 * put together in code, and the real scene opened through the small-game panel. Input comes as
 * simulated touches, one frame to a step, so a stroke is a press, some moves and a release. A
 * finished stroke can use up ink and let the balls fall, and RestartLoveBall puts lines, ink and
 * balls back. Two tests run several cases on one level and send that event in between, so each
 * case relies on the reset before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_system.h"
#include "game/levels/small_game_panel.h"
#include "game/levels/smallgames/ball.h"
#include "game/levels/smallgames/line.h"
#include "game/levels/smallgames/line_creator.h"
#include "game/levels/smallgames/love_ball_failur_text.h"
#include "game/levels/smallgames/love_ball_mgr.h"
#include "game/levels/smallgames/scene_go_mgr.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using engine::Vector2;
using testing_support::LevelRoadTest;

namespace {

// Counts one game event while it lives.
struct Heard {
    EventID id;
    int count = 0;
    // Kept as a member so that the destructor can hand UnRegister the same listener that Register
    // was given. It captures `this`, which ties it to the address of this one object.
    Velorn::OnEvent listener{[this](int, const engine::ObjectArray&) { ++count; }};
    explicit Heard(EventID heard) : id(heard) { Velorn::EventSystem::S()->Register(id, listener); }
    ~Heard() { Velorn::EventSystem::S()->UnRegister(id, listener); }
    // A copy would carry a listener that still counts into the first object, and its destructor
    // would unregister the id a second time.
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
};

// Serves both as the prefab for Instantiate in the line tests and as the creator's linePrefab in
// the play tests.
void BuildLine(engine::GameObject* root) {
    auto* line = root->AddComponent<Line>();
    line->lineRenderer = root->AddComponent<engine::LineRenderer>();
    line->edgeCol = root->AddComponent<engine::EdgeCollider2D>();
    // The edge starts disabled, so a test that finds it enabled after a release knows that
    // finishing the stroke turned it on.
    line->edgeCol->enabled(false);
}

// Builds the object that a finished line is moved under. It is static at first, so gravity does
// not act on it until something changes its type.
void BuildLineBody(engine::GameObject* root) {
    root->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Static);
}

// The touch on the design screen over world points, a frame for each step.
class LoveBallTest : public LevelRoadTest {
  protected:
    // Sends the touch first and steps afterwards, so the frame that runs already sees it. Every
    // helper here uses finger 0, which makes a press, its moves and its release one touch.
    static void Press(Vector2 world) {
        engine::Input::SimulateTouchDown(0, WorldParts::ScreenPoint(world));
        Step();
    }
    static void MoveTo(Vector2 world) {
        engine::Input::SimulateTouchMove(0, WorldParts::ScreenPoint(world));
        Step();
    }
    static void Release(Vector2 world) {
        engine::Input::SimulateTouchUp(0, WorldParts::ScreenPoint(world));
        Step();
    }
    // Pressed at the first point of `path`, moved through the others, released at the last.
    static void Stroke(const std::vector<Vector2>& path) {
        // The path must hold at least one point, since front() and back() are read unchecked. With
        // exactly one point the loop does nothing and the stroke becomes a tap.
        Press(path.front());
        for (size_t i = 1; i < path.size(); ++i)
            MoveTo(path[i]);
        // The last point is used twice, once by the final move and once here, so releasing adds a
        // frame but no distance.
        Release(path.back());
    }
};

// `count` points from `from`, `step` apart along x.
std::vector<Vector2> Along(Vector2 from, float step, int count) {
    std::vector<Vector2> path;
    // Each x is computed from the start rather than added to the one before, so rounding does not
    // build up along the path. Along({-3, 0}, 0.5, 5) gives x = -3, -2.5, -2, -1.5 and -1.
    for (int i = 0; i < count; ++i)
        path.push_back({from.x + step * static_cast<float>(i), from.y});
    return path;
}

// A line on its own, a wall on "Target" standing at x = 1 (y from -2 to 2) and one on another layer
// at x = -1.
class LoveBallLineTest : public LoveBallTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        WorldParts::NameGameLayers();
        WorldParts::Wall(engine::GameObject::Create("Walls"), "Target", {{1, -2}, {1, 2}})->layer =
            WorldParts::kTargetLayer;
        // This wall is the control: same height and shape, but not on the target layer, so a line
        // crossing it shows that the layer decides and not the collider.
        WorldParts::Wall(engine::GameObject::Create("Walls"), "Other", {{-1, -2}, {-1, 2}});
        Step();
    }
    static Line* MakeLine() {
        return engine::GameObject::Instantiate("Line", BuildLine)->GetComponent<Line>();
    }
    // Passes the points to SetPoint, while the spacing test goes through UpdateLine, the call that
    // turns down touches too close to the last point. An empty list gives a line without points,
    // which the length test uses.
    static Line* LineThrough(const std::vector<Vector2>& points) {
        Line* line = MakeLine();
        for (Vector2 p : points)
            line->SetPoint(p);
        return line;
    }
};

TEST_F(LoveBallLineTest, APointIsAddedOnlyMoreThanATenthFromTheLast) {
    struct Case {
        const char* what;
        std::vector<Vector2> touches;
        size_t points;
    };
    // In the last case the touches lie 0.06 apart. 0.06 is too near to 0 and is dropped, 0.12 is
    // far enough and is taken, and 0.18 is again only 0.06 from 0.12. That leaves two points;
    // measuring from the previous touch would leave one.
    const Case cases[] = {
        {"the first point is always taken", {{2, 2}}, 1},
        {"0.05 apart: nothing after the first", {{0, 0}, {0.05f, 0}, {0.1f, 0}, {0.05f, 0.05f}}, 1},
        {"exactly 0.1 is not more than 0.1", {{0, 0}, {0, 0.1f}}, 1},
        {"0.11 is", {{0, 0}, {0, 0.11f}, {0, 0.22f}}, 3},
        {"measured from the last point taken, not the last touch",
         {{0, 0}, {0.06f, 0}, {0.12f, 0}, {0.18f, 0}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line* line = MakeLine();
        for (Vector2 p : c.touches)
            line->UpdateLine(p);
        EXPECT_EQ(line->points.size(), c.points);
        EXPECT_EQ(line->lineRenderer->positionCount(), static_cast<int>(c.points));
        // Reading the last point needs no check for an empty line, because the first touch is
        // taken in every case.
        const Vector2 last = line->points.back();
        EXPECT_EQ(line->lineRenderer->GetPosition(line->lineRenderer->positionCount() - 1),
                  (engine::Vector3{last.x, last.y, 0}));
        // One point makes no segment, so the collider is compared with the line from the second
        // point on.
        if (c.points >= 2) {
            EXPECT_EQ(line->edgeCol->points(), line->points) << "the edge follows the points";
        }
    }
}

TEST_F(LoveBallLineTest, TheLengthLeavesOutTheFirstSegmentAndTheCentreIsTheMeanOfThePoints) {
    struct Case {
        std::vector<Vector2> points;
        float length;
        Vector2 centre;
    };
    // For (0,0), (3,0), (3,4) the segments are 3 and 4 long; the first is free, so the length is
    // 4, and the centre is (6/3, 4/3). The line without points must give zeros, where a plain mean
    // would divide by zero.
    const Case cases[] = {
        {{}, 0, {0, 0}},
        {{{1, 1}}, 0, {1, 1}},
        {{{0, 0}, {5, 0}}, 0, {2.5f, 0}},
        {{{0, 0}, {3, 0}, {3, 4}}, 4, {2, 4.0f / 3}},
        {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, 2, {1, 0.5f}},
    };
    for (const Case& c : cases) {
        // The point counts of the cases all differ, so the count is enough to name the one that
        // failed.
        SCOPED_TRACE(std::to_string(c.points.size()) + " points");
        Line* line = LineThrough(c.points);
        EXPECT_FLOAT_EQ(line->LineDistance(), c.length);
        EXPECT_FLOAT_EQ(line->NewCenterOfMass().x, c.centre.x);
        EXPECT_FLOAT_EQ(line->NewCenterOfMass().y, c.centre.y);
    }
}

// IsFinalLineHit does more than answer: on a hit it also shortens the line, so the points, the
// drawn positions and the edge are all checked after the call. The newest segment is left out, so
// a crossing is found once one more point has followed it.
TEST_F(LoveBallLineTest, AHitOnTheTargetLayerCutsTheLineBackToTheCrossedSegmentButNotOnTheNewestOne) {
    struct Case {
        const char* what;
        std::vector<Vector2> points;
        bool hit;
        size_t kept;
    };
    // The target wall stands at x = 1. In the four-point case the segment from (0,0) to (2,0)
    // crosses it, so the line keeps everything up to that segment's start: (0,1) and (0,0).
    const Case cases[] = {
        {"one point", {{2, 0}}, false, 1},
        {"two points across the wall: the newest segment is not tested", {{0, 0}, {2, 0}}, false, 2},
        {"the newest of three crosses", {{0, 0}, {0.5f, 0}, {2, 0}}, false, 3},
        {"the first of three crosses: only its start stays", {{0, 0}, {2, 0}, {2, 1}}, true, 1},
        {"the second of four crosses", {{0, 1}, {0, 0}, {2, 0}, {2, 1}}, true, 2},
        {"a wall on another layer is drawn across", {{-2, 0}, {0, 0}, {0, 1}}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line* line = LineThrough(c.points);
        EXPECT_EQ(line->IsFinalLineHit(), c.hit);
        EXPECT_EQ(line->points.size(), c.kept);
        EXPECT_EQ(line->lineRenderer->positionCount(), static_cast<int>(c.kept));
        // After a cut to one point there is no edge to compare. The one case that passes this
        // condition keeps exactly two points, which is why the expected range ends at begin() + 2.
        if (c.hit && c.kept >= 2) {
            EXPECT_EQ(line->edgeCol->points(), std::vector<Vector2>(c.points.begin(), c.points.begin() + 2));
        }
    }
}

// A level without a scene: two hanging balls over nothing, a wall on "Target" standing at x = 1,
// the line creator at the origin with 10 of ink, and the failure text.
class LoveBallPlayTest : public LoveBallTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        WorldParts::NameGameLayers();
        WorldParts::MainCamera();
        engine::GameObject* level = engine::GameObject::Create("Level");
        WorldParts::Wall(level, "Wall", {{1, -2}, {1, 2}})->layer = WorldParts::kTargetLayer;
        seeker = HangingBall(level, "BlueBall", {-2, 4});
        // The partner gets no Ball component, so when the two meet, the contact is handled from
        // the seeker's side alone.
        seeker->gameObject()->AddComponent<Ball>();
        partner = HangingBall(level, "Ball", {2, 4});
        balls = level->AddComponent<SceneGoMgr>();
        // Both bodies belong in this list, as a fall of either one has to reset the game.
        balls->rigList = {seeker, partner};
        creator = WorldParts::Object("LineCreator", level, {0, 0})->AddComponent<LineCreator>();
        // A finished stroke is made of two objects, the line from linePrefab and the body from
        // lineParent that it ends up under, so the creator is given both builders.
        creator->linePrefab = BuildLine;
        creator->lineParent = BuildLineBody;
        creator->lineLimit = 10;
        engine::GameObject* text = engine::GameObject::Create("FailureText");
        group = text->AddComponent<engine::CanvasGroup>();
        failure = text->AddComponent<LoveBall_FailurText>();
        Step();
    }
    // Kinematic means hanging: gravity leaves such a body alone until the game changes its type.
    // The ball shares the target layer with the wall, so the strokes in these tests keep clear of
    // the hanging balls.
    static engine::Rigidbody2D* HangingBall(engine::GameObject* level, const std::string& name, Vector2 at) {
        engine::GameObject* go = WorldParts::Object(name, level, at);
        go->layer = WorldParts::kTargetLayer;
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->bodyType(engine::RigidbodyType2D::Kinematic);
        go->AddComponent<engine::CircleCollider2D>()->radius(0.3f);
        return body;
    }
    // Both balls must have been let go; with one still hanging the answer is false.
    bool Dropped() const { return !seeker->isKinematic() && !partner->isKinematic(); }
    std::vector<Line*> Lines() const {
        std::vector<Line*> lines;
        // The argument true asks for inactive objects as well, so a line that was merely switched
        // off still counts. Lines already marked as destroyed can still be found for a while and
        // are filtered out below.
        for (Line* line : engine::GameObject::FindObjectsOfType<Line>(true)) {
            if (!line->gameObject()->IsDestroyed()) lines.push_back(line);
        }
        return lines;
    }

    engine::Rigidbody2D *seeker = nullptr, *partner = nullptr;
    SceneGoMgr* balls = nullptr;
    LineCreator* creator = nullptr;
    engine::CanvasGroup* group = nullptr;
    LoveBall_FailurText* failure = nullptr;
};

TEST_F(LoveBallPlayTest, AReleasedStrokeIsSolidAndTakesInkAndTheFirstReleaseDropsTheBalls) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        float lineLimit;
        size_t lines;
        bool solid;
        float ink;
        bool dropped;
        int resets;
    };
    // Four segments of 0.5 make 2; without the free first one and the last one, 1 of ink remains.
    // In the stroke past the ink, seven points already measure 2.5 against a limit of 2 when the
    // eighth arrives, so the reset comes while the touch is still held.
    const Case cases[] = {
        // The ink is the length measured while the touch was held: before the last point came.
        {"a stroke of 5 points 0.5 apart takes 1", Along({-3, 0}, 0.5f, 5), 10, 1, true, 1, true, 0},
        {"a stroke across the wall is deleted and takes no ink; the balls drop all the same",
         Along({0.2f, 0}, 0.5f, 5), 10, 0, false, 0, true, 0},
        {"a tap leaves a line with no solid edge", {{-3, 0}}, 10, 1, false, 0, true, 0},
        {"a stroke past the ink resets the game: no line, no ink used, the balls stay",
         Along({-3, -1}, 0.5f, 8), 2, 0, false, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so it starts at 0 and does not count the reset that ended the
        // case before.
        Heard resets(EventID::RestartLoveBall);
        creator->lineLimit = c.lineLimit;
        Stroke(c.path);
        std::vector<Line*> lines = Lines();
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(creator->activeLine.get(), nullptr);
        EXPECT_NEAR(creator->lineBeenUsed, c.ink, 1e-3f);
        EXPECT_EQ(Dropped(), c.dropped);
        EXPECT_EQ(resets.count, c.resets);
        if (!lines.empty()) {
            Line* line = lines[0];
            EXPECT_EQ(line->edgeCol->enabled(), c.solid);
            engine::GameObject* body = line->gameObject()->parent();
            ASSERT_NE(body, creator->gameObject()) << "moved under its body";
            EXPECT_EQ(body->parent(), creator->gameObject());
            // The body sits at the mean of the points, not at the first touch. The line moves
            // under it without shifting on the screen, which the check of the first drawn position
            // confirms.
            const Vector2 centre = line->NewCenterOfMass();
            EXPECT_NEAR(body->transform()->position().x, centre.x, 1e-4f);
            EXPECT_NEAR(body->transform()->position().y, centre.y, 1e-4f);
            EXPECT_NEAR(line->lineRenderer->GetPosition(0).x, c.path.front().x, 1e-3f)
                << "drawn where it was";
        }
        // Gives back the ink, clears the lines and hangs the balls up again for the next case. The
        // frame after it lets the destroyed lines go.
        Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);
        Step();
    }
}

TEST_F(LoveBallPlayTest, TheStrokeThatPassesTheInkLeftResetsTheMomentItPassesIt) {
    // At y = 3 the stroke passes above the wall, which ends at 2, and below the balls, whose
    // lowest point is 3.7. Its 11 segments make 5.5, and the first and last take no ink.
    Stroke(Along({-3, 3}, 0.5f, 12));  // 4.5 of ink: from its second point to its last but one
    ASSERT_NEAR(creator->lineBeenUsed, 4.5f, 1e-3f);
    Stroke(Along({-3, 2.5f}, 0.5f, 2));  // a single segment is free
    ASSERT_NEAR(creator->lineBeenUsed, 4.5f, 1e-3f);
    // Set by hand so that 3 of the 10 are left, a round number to run past.
    creator->lineBeenUsed = 7;
    std::vector<float> lengthsAtReset;
    Velorn::EventSystem::S()->Register(EventID::RestartLoveBall,
                                       Velorn::OnEvent([&](int, const engine::ObjectArray&) {
                                           // Reads the distance during the event, when it is still
                                           // the value that broke the limit. The number of entries
                                           // also counts the resets.
                                           lengthsAtReset.push_back(creator->lineDistance);
                                       }));
    // 0.4 a point after the free first segment: 2.8 is within the 3 left, 3.2 is not.
    std::vector<Vector2> path = Along({-3, -3}, 0.4f, 12);
    Press(path[0]);
    for (size_t i = 1; i < path.size(); ++i) {
        MoveTo(path[i]);
        // Leaves the loop with the touch still down, because the checks below are about the rest
        // of that same touch.
        if (!lengthsAtReset.empty()) break;
        EXPECT_LE(creator->lineDistance, 3.0f);
    }
    ASSERT_EQ(lengthsAtReset.size(), 1u);
    EXPECT_NEAR(lengthsAtReset[0], 3.2f, 1e-3f);
    EXPECT_EQ(creator->lineBeenUsed, 0) << "the ink is full again";
    EXPECT_TRUE(Lines().empty()) << "the stroke was finished, then cleared with the others";
    MoveTo({2, -3});
    Release({2, -3});
    EXPECT_EQ(lengthsAtReset.size(), 1u);
    EXPECT_TRUE(Lines().empty()) << "the rest of the touch draws nothing";
    EXPECT_FALSE(Dropped()) << "the touch went down before the reset";
    // A new press is accepted again: what the reset ended was the old touch, not the drawing.
    Stroke(Along({-3, -1}, 0.5f, 3));
    EXPECT_TRUE(Dropped());
}

TEST_F(LoveBallPlayTest, TheResetHangsTheBallsBackClearsTheLinesAndPopsTheFailureText) {
    EXPECT_EQ(group->alpha, 0) << "hidden until a reset";
    Stroke(Along({-3, 0}, 0.5f, 4));
    StepSeconds(0.5f);
    ASSERT_TRUE(Dropped());
    ASSERT_LT(seeker->transform()->position().y, 3.5f) << "falling";
    // A second stroke is left unfinished on purpose, so the reset meets a finished line and an
    // active one together.
    Press({-3, -2});
    MoveTo({-2.5f, -2});
    MoveTo({-2, -2});
    ASSERT_TRUE(creator->activeLine);

    Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);
    // Checked before any frame has passed: the active line and the ink are cleared within Send
    // itself, while the line objects are looked for after the next step.
    EXPECT_EQ(creator->activeLine.get(), nullptr);
    EXPECT_EQ(creator->lineBeenUsed, 0);
    Step();
    EXPECT_TRUE(Lines().empty()) << "the finished lines and the one being drawn";
    EXPECT_EQ(creator->gameObject()->childCount(), 0u);
    for (engine::Rigidbody2D* ball : {seeker, partner}) {
        EXPECT_TRUE(ball->isKinematic());
        // A kinematic body still moves by its velocity, so hanging the balls up is not enough;
        // without zero speeds they would drift away from their starts.
        EXPECT_EQ(ball->velocity(), (Vector2{0, 0}));
        EXPECT_EQ(ball->angularVelocity(), 0);
    }
    StepSeconds(0.5f);
    EXPECT_EQ(seeker->transform()->position(), (engine::Vector3{-2, 4, 0})) << "still, at its start";
    EXPECT_EQ(partner->transform()->position(), (engine::Vector3{2, 4, 0}));
    Release({-2, -2});
    EXPECT_FALSE(Dropped()) << "the touch began before the reset";

    // The text: visible at once, grown in half a second, gone two seconds later.
    Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(failure->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    StepSeconds(0.25f);
    EXPECT_GT(failure->transform()->localScale().x, 0.5f);
    StepSeconds(0.27f);
    EXPECT_NEAR(failure->transform()->localScale().x, 1, 1e-3f);
    EXPECT_GT(group->alpha, 0.9f) << "the fade starts slowly";
    StepSeconds(1.0f);
    Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);  // a reset during the fade starts again
    EXPECT_EQ(group->alpha, 1);
    StepSeconds(0.52f);
    EXPECT_NEAR(failure->transform()->localScale().x, 1, 1e-3f);
    // Now 2.42 s after the second reset. Growing for half a second and fading for two ends at 2.5
    // s, so a trace of the text is left here and none 0.15 s later. Had the first fade gone on,
    // the text would have vanished long before.
    StepSeconds(1.9f);
    EXPECT_GT(group->alpha, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(LoveBallPlayTest, ABallBelowMinus30ResetsTheGameOnce) {
    struct Case {
        float seekerY, partnerY;
        int resets;
    };
    // The cases lie on both sides of -30, then try the partner alone and both balls at once, which
    // must still be a single reset. The balls are kinematic here, so they stay where they are put.
    for (Case c : {Case{-29.9f, 0, 0}, Case{-30.1f, 0, 1}, Case{0, -31, 1}, Case{-40, -50, 1}}) {
        SCOPED_TRACE(std::to_string(c.seekerY) + ", " + std::to_string(c.partnerY));
        Heard resets(EventID::RestartLoveBall);
        seeker->transform()->position({-2, c.seekerY, 0});
        partner->transform()->position({2, c.partnerY, 0});
        Step();
        // The second frame would raise the count to 2 if one fall could be reported twice.
        Step();
        EXPECT_EQ(resets.count, c.resets);
        EXPECT_FALSE(balls->m_IsGetResult);
        Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);
    }
    // A real fall: a short stroke away from the balls drops them into nothing.
    Heard resets(EventID::RestartLoveBall);
    // The stroke ends at x = -2.6, while the seeker at x = -2 reaches left only to -2.3, so the
    // ball falls past it.
    Stroke(Along({-3, -3}, 0.2f, 3));
    // From y = 4 down to -30 is 34 units, about 2.6 s at a gravity of 9.81. The first check comes
    // just before that and the second well after.
    StepSeconds(2.5f);
    EXPECT_EQ(resets.count, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(resets.count, 1);
    EXPECT_EQ(seeker->transform()->position(), (engine::Vector3{-2, 4, 0}));
    EXPECT_GT(group->alpha, 0.5f) << "the failure text";
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LoveBallPlayTest, OnlyTheFirstContactWithThePartnerPasses) {
    Heard passes(EventID::OnPassSmallGame);
    Ball* ball = seeker->GetComponent<Ball>();
    engine::Collision2D wall;
    wall.collider = engine::GameObject::Find("Wall")->GetComponent<engine::Collider2D>();
    // The contacts are handed to the component directly, so the test needs no physics to bring the
    // balls together.
    ball->OnCollisionEnter2D(wall);
    EXPECT_EQ(passes.count, 0) << "not the partner";
    engine::Collision2D touch;
    touch.collider = partner->GetComponent<engine::Collider2D>();
    // Touching balls can bounce and meet again, so the same contact is repeated and the pass must
    // still be sent once.
    for (int i = 0; i < 3; ++i)
        ball->OnCollisionEnter2D(touch);
    EXPECT_EQ(passes.count, 1);
    EXPECT_EQ(log().Count("success"), 1u);
}

// The real scene, played through the small-game panel.
class LoveBallSceneTest : public LoveBallTest {
  protected:
    // After chat level 5, whose first small game is the love ball's second level.
    void Open() {
        SetLevel(6);
        OpenTop(UIID::SmallGamePanel);
        // Gives the scene up to ten frames to appear. It looks before it steps, so a manager that
        // is already there costs no frame.
        for (int frame = 0; frame < 10 && !mgr; ++frame) {
            mgr = engine::GameObject::FindObjectOfType<LoveBallMgr>();
            if (!mgr) Step();
        }
        ASSERT_TRUE(mgr);
    }
    // Gives null both when no object has the name and when the object has no body, so callers
    // check the result first.
    static engine::Rigidbody2D* BallNamed(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<engine::Rigidbody2D>() : nullptr;
    }
    // A straight drag over the design screen, as the console gives it.
    static void Drag(Vector2 from, Vector2 to) {
        std::vector<Vector2> path;
        for (int s = 0; s <= 8; ++s)
            path.push_back(from + (to - from) * (static_cast<float>(s) / 8));
        Stroke(path);
    }
    // Counts the log lines that are exactly "success"; each comparison adds 0 or 1.
    int Passes() {
        int count = 0;
        for (const std::string& message : log().Messages())
            count += message == "success";
        return count;
    }
    LoveBallMgr* mgr = nullptr;
};

TEST_F(LoveBallSceneTest, NothingIsDrawnBeforeTheGameStarts) {
    Open();
    ASSERT_TRUE(mgr->LineCreator);
    EXPECT_FALSE(mgr->LineCreator->activeSelf());
    EXPECT_TRUE(mgr->LineCreator->IsChildOf(mgr->goList[1].get())) << "the drawing of the level shown";
    EXPECT_TRUE(mgr->goList[1]->activeSelf());
    EXPECT_FALSE(mgr->goList[0]->activeSelf());
    // Drawn while the creator is still inactive, so the touches must leave nothing behind, not
    // even after it wakes.
    Stroke(Along({-3, 1}, 0.5f, 3));
    EXPECT_EQ(mgr->LineCreator->childCount(), 0u);
    StepSeconds(0.5f);
    EXPECT_TRUE(mgr->LineCreator->activeSelf());
}

TEST_F(LoveBallSceneTest, ARampIntoTheCupWinsOnceAndAFallResetsInPlace) {
    Open();
    // Waits past the half second in which the creator is inactive; a stroke made earlier would be
    // lost.
    StepSeconds(0.6f);
    engine::Rigidbody2D* blue = BallNamed("BlueBall");
    ASSERT_TRUE(blue);
    // A stroke beside the blue ball: it falls out of the world and the game resets in place.
    Drag({-3.3f, -3}, {-2.9f, -3.5f});
    StepSeconds(4);
    // The count is still 1, so the reset worked inside the loaded scene. That is also why the
    // `blue` pointer taken before the fall can still be used.
    EXPECT_EQ(LoadedScenes("LoveBall"), 1);
    EXPECT_TRUE(blue->isKinematic()) << "hanging again";
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(mgr->LineCreator->childCount(), 0u);

    // Slopes down to the right, from y = 2.3 to 0.55. Its eight steps are about 0.49 long, well
    // over the tenth that a new point needs.
    Drag({-3.0f, 2.3f}, {0.55f, 0.55f});
    StepSeconds(5);
    EXPECT_EQ(Passes(), 1);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    // The pass is booked under "5", the level just finished, although the record already stands at
    // 6.
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("5"), 1);
}

TEST_F(LoveBallSceneTest, TheFirstLevelIsWonWithOneSlopeToTheWall) {
    // Replaces the schedule before the panel opens, so that LoadGameObjIndex 0 brings up goList[0]
    // in place of the second level.
    UseSchedule(R"({"dataList": [], "SceneSmallGameDataList": [{"LoadLevelNumber": 1, "SmallGameDataList": [
        {"gameName": "SmallGameName_LoveBall", "SceneName": 8, "isShowAgainBtn": true, "LoadGameObjIndex": 0}]}]})");
    Open();
    StepSeconds(0.6f);
    ASSERT_TRUE(mgr->goList[0]->activeSelf());
    ASSERT_TRUE(mgr->LineCreator->IsChildOf(mgr->goList[0].get()));
    Drag({-3.2f, 1.6f}, {2.8f, 0.2f});
    StepSeconds(5);
    EXPECT_EQ(Passes(), 1);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
}

}  // namespace
