/*
 * Drives small motion components through a simulated world in fixed steps of 0.05 s and compares
 * the angles, scales and positions they leave with values worked out by hand. A test builds its
 * objects, triggers the component, advances time with Step or StepSeconds and then reads the
 * transforms. The swing tests share one fixture with a bell, its child and a count of finishes,
 * while the other tests build their own objects. Several waits stop just short of a due time and
 * then cross it, so an end that comes too early fails as well as one that comes too late.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/ui/anim/dormant/circle_rotate_anim.h"
#include "framework/ui/anim/dormant/cloud_anim.h"
#include "framework/ui/anim/dormant/flip_anim.h"
#include "framework/ui/anim/dormant/rotate_forever.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace engine::tween;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

constexpr float kFrame = 0.05f;

// Angles about Z between -180 and 180.
float SignedZ(const Transform* t) {
    // An angle of 270 becomes -90, so swings to either side of rest can be compared by size.
    // Exactly 180 stays 180.
    float z = t->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

class MotionTest : public WorldTest {};

// A bell image on a canvas that swings when pressed.
class CircleRotateAnimTest : public WorldTest {
  protected:
    // The image that takes the press sits on the root and the swing is applied to the child, so
    // the tests read the child's angle. OnFinish only counts, which lets a test tell no finish,
    // one finish and a repeated finish apart.
    void SetUp() override {
        WorldTest::SetUp();
        Canvas* canvas = ui_test::MakeCanvas();
        root = GameObject::Instantiate(
            "Bell",
            [](GameObject* go) {
                go->AddComponent<RectTransform>()->sizeDelta({100, 100});
                go->AddComponent<Image>();
                GameObject* clapper = GameObject::Create("Clapper", go);
                go->AddComponent<CircleRotateAnim>()->m_Target = clapper->transform();
            },
            canvas->gameObject());
        anim = root->GetComponent<CircleRotateAnim>();
        anim->m_RotateSpeed = 90;  // a quarter turn of phase a second, so that the swing shows
        anim->OnFinish = [this] { ++finished; };
        target = root->FindChild("Clapper")->transform();
    }
    // Touch down and touch up are both queued before the one frame that follows, so a press costs
    // 0.05 s of swing time. Tests that time the swing have to count that frame.
    void Press() {
        Input::SimulateTouchDown(0, ui_test::Screen({0, 0}));
        Input::SimulateTouchUp(0, ui_test::Screen({0, 0}));
        Step(kFrame);
    }

    GameObject* root = nullptr;
    CircleRotateAnim* anim = nullptr;
    Transform* target = nullptr;
    int finished = 0;
};

}  // namespace

TEST_F(CircleRotateAnimTest, APressSwingsTheTargetUntilTheAmplitudeDiesAfterFourAndAHalfSeconds) {
    Press();
    float widest = 0;
    // The time starts at one frame because Press has already stepped once. The limit falls by 10
    // degrees a second: at t = 1.05 it is 45 - 10 * 1.0 + 0.5 = 35.5. The loop stops near 4.4 s,
    // just short of 45 / 10 = 4.5 s, and the 0.2 s after it crosses the end.
    for (float t = kFrame; t < 4.4f; t += kFrame) {
        Step(kFrame);
        widest = std::max(widest, std::fabs(SignedZ(target)));
        // The swing never exceeds the amplitude left at that time.
        EXPECT_LE(std::fabs(SignedZ(target)), 45 - 10 * (t - kFrame) + 0.5f) << t;
    }
    EXPECT_GT(widest, 20);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.2f, kFrame);
    EXPECT_EQ(finished, 1);
    float last = SignedZ(target);
    StepSeconds(1.0f, kFrame);
    EXPECT_FLOAT_EQ(SignedZ(target), last) << "keeps its last angle";
}

TEST_F(CircleRotateAnimTest, ARestartFirstTurnsTheTargetBackToRest) {
    anim->StartAction();
    StepSeconds(1.0f, kFrame);
    ASSERT_GT(std::fabs(SignedZ(target)), 10);
    // The angle is read with no frame in between, so the turn back to rest has to happen inside
    // StartAction itself.
    anim->StartAction();
    EXPECT_NEAR(SignedZ(target), 0, 1e-3f);
    // By now 1.0 + 4.4 = 5.4 s have passed since the first start, which would have finished at 4.5
    // s. A count of 0 therefore shows that the first swing no longer runs.
    StepSeconds(4.4f, kFrame);
    EXPECT_EQ(finished, 0) << "the first swing was stopped, the new one runs its full time";
    StepSeconds(0.2f, kFrame);
    EXPECT_EQ(finished, 1);
}

TEST_F(CircleRotateAnimTest, EnablingPutsTheTargetBackAtRest) {
    // The target is tilted by hand and no frame is stepped, so only the switch from disabled to
    // enabled can bring it back to 0.
    target->localEulerAngles({0, 0, 30});
    anim->enabled(false);
    anim->enabled(true);
    EXPECT_NEAR(SignedZ(target), 0, 1e-3f);
}

TEST_F(CircleRotateAnimTest, RandomisedSettingsKeepTheirFloorsSoTheSwingStillEnds) {
    anim->m_RandomDecalFactor = true;
    anim->m_MaxOffsetAngle = 0;
    anim->m_DecalFactor = 0;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        RandomHelper::seed(seed);
        // The count starts afresh for each seed. The two waits add up to 4.6 s, past the longest
        // possible swing of 4.5 s, so one round is over before the next StartAction.
        finished = 0;
        anim->StartAction();
        // Amplitude at least 5 and decay at most 4: it lasts 1.25 s at least, 4.5 s at most.
        StepSeconds(1.2f, kFrame);
        EXPECT_EQ(finished, 0);
        StepSeconds(3.4f, kFrame);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(MotionTest, CloudDriftsAtThirtyOnAWaveAndRestartsFromAnEdge) {
    RandomHelper::seed(11);
    GameObject* cloud = GameObject::Instantiate("Sky", [](GameObject* go) {
        GameObject* c = GameObject::Create("Cloud", go);
        c->transform()->localPosition({0, 40, 5});
        auto* anim = c->AddComponent<CloudAnim>();
        // The rectangle runs from x = -60 to x = 60, and these are the two edges a restart may
        // begin from.
        anim->m_Rect = Rect(-60, 0, 120, 10);  // lower than 15: the swing is 15
    });
    Transform* t = cloud->FindChild("Cloud")->transform();
    auto* anim = t->GetComponent<CloudAnim>();
    EXPECT_FLOAT_EQ(std::fabs(anim->currentSpeed()), 30) << "a bound of 10 is below the least speed";
    EXPECT_FLOAT_EQ(anim->swing(), 15);
    EXPECT_GE(anim->baseY(), 50);
    EXPECT_LT(anim->baseY(), 140);
    int restarts = 0;
    float x = t->localPosition().x;
    for (int frame = 0; frame < 400; ++frame) {
        // Speed is read before the step because a restart during the step may change it. At 30
        // units a second a frame moves the cloud 1.5 units, and any other displacement counts as a
        // restart.
        float speed = anim->currentSpeed();
        Step(kFrame);
        Vector3 p = t->localPosition();
        bool restarted = std::fabs(p.x - (x + speed * kFrame)) > 1e-3f;
        if (restarted) {
            ++restarts;
            // The speed is read again here, after the step, since it is the new direction that
            // decides the edge: a negative speed starts at 60. Depth becomes 0 although the cloud
            // was created at 5.
            EXPECT_EQ(p, Vector3(anim->currentSpeed() < 0 ? 60 : -60, anim->baseY(), 0))
                << "starts from the edge it heads away from";
        } else {
            // The height depends on x and not on time. Near x = 52.4 the sine argument is about
            // 1.57, so the cloud is 15 above its base.
            EXPECT_NEAR(p.y, anim->baseY() + std::sin(0.03f * p.x) * 15, 1e-3f);
        }
        x = p.x;
    }
    EXPECT_GE(restarts, 4) << "120 units at 30 a second, 20 s";
}

TEST_F(MotionTest, FlipFoldsTheFrontAwayThenUnfoldsTheBackAndTheNextFlipGoesBack) {
    GameObject* root = GameObject::Instantiate("Card", [](GameObject* go) {
        auto* flip = go->AddComponent<FlipAnim>();
        flip->m_FrontPage = GameObject::Create("Front", go)->transform();
        flip->m_BackPage = GameObject::Create("Back", go)->transform();
    });
    auto* flip = root->GetComponent<FlipAnim>();
    Transform* front = root->FindChild("Front")->transform();
    Transform* back = root->FindChild("Back")->transform();
    // The default flip takes 0.3 s for each half. The back is squeezed to 0 within the call,
    // before a frame has run, and is full again only after 0.3 + 0.25 + 0.05 = 0.6 s.
    flip->FlipPage();
    EXPECT_FLOAT_EQ(back->localScale().x, 0);
    StepSeconds(0.3f, kFrame);
    EXPECT_FLOAT_EQ(front->localScale().x, 0);
    EXPECT_FLOAT_EQ(back->localScale().x, 0) << "the back waits for the front";
    StepSeconds(0.25f, kFrame);
    EXPECT_LT(back->localScale().x, 1);
    Step(kFrame);
    EXPECT_FLOAT_EQ(back->localScale().x, 1);

    // The duration passed in is for one half: after 0.5 s the back is at 0.5, and both halves need
    // 0.5 + 1.5 = 2 s.
    flip->FlipPage(Ease::Linear, 1.0f);
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(back->localScale().x, 0.5f, 1e-3f) << "the old back folds now";
    EXPECT_FLOAT_EQ(front->localScale().x, 0);
    StepSeconds(1.5f, kFrame);
    EXPECT_FLOAT_EQ(front->localScale().x, 1);

    flip->m_BackPage = nullptr;
    flip->FlipPage();
    EXPECT_FLOAT_EQ(front->localScale().x, 1) << "nothing happens with a page missing";
}

TEST_F(MotionTest, RotateForeverSpinsWhileEnabledAndStopsWhereItIs) {
    GameObject* root = GameObject::Instantiate("Wheels", [](GameObject* go) {
        go->AddComponent<RotateForever>();  // its own node, clockwise, 5 s a turn
        GameObject* other = GameObject::Create("Other", go);
        // A second component on the same node turns the child instead, so the two must not disturb
        // each other. Angles are read locally, which keeps the parent's turn out of the child's
        // value.
        auto* ccw = go->AddComponent<RotateForever>();
        ccw->m_object = other->transform();
        ccw->clockwise = false;
        ccw->m_Duration = 2;
    });
    Transform* own = root->transform();
    Transform* other = root->FindChild("Other")->transform();
    // A quarter of a 5 s turn gives -90. The other one covers 1.25 / 2 * 360 = 225 degrees, which
    // SignedZ reports as -135.
    StepSeconds(1.25f, kFrame);
    EXPECT_NEAR(SignedZ(own), -90, 0.05f);
    EXPECT_NEAR(SignedZ(other), -135, 0.05f) << "225 degrees the other way";
    StepSeconds(10.0f, kFrame);
    EXPECT_NEAR(SignedZ(own), -90, 0.05f) << "two more whole turns";

    // Index 0 is the component added first, the one turning its own node. Disabling it has to end
    // its tween, not just hide the motion.
    auto spinners = root->GetComponents<RotateForever>();
    spinners[0]->enabled(false);
    float stopped = SignedZ(own);
    StepSeconds(1.0f, kFrame);
    EXPECT_FLOAT_EQ(SignedZ(own), stopped);
    EXPECT_FALSE(Tweens::IsTweening(own));
    spinners[0]->enabled(true);
    // 0.75 s of a 5 s turn is 54 degrees, so the angle goes from about -90 to -144 and does not
    // wrap past -180.
    StepSeconds(0.75f, kFrame);
    EXPECT_NEAR(SignedZ(own), stopped - 54, 0.05f) << "goes on from where it stopped";
}
