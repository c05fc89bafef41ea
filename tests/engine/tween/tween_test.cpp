/*
 * Steps a small world through fixed frame times and checks where tweens stand, when their
 * callbacks run and when they end. Shortcuts such as LocalMoveX make a tween that plays as the
 * world is stepped, with no call to start it; a tween placed in a sequence follows the sequence's
 * time instead. Tweens is the shared place to count, kill, seed and configure them. Callbacks
 * capture locals of the test by reference, so those locals have to outlive the stepping. Many
 * tests use the linear ease, where the expected value is simply proportional to time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_slot.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace engine::tween;
using testing_support::WorldTest;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public WorldTest {
  protected:
    Transform* Node(const std::string& name = "Node") { return GameObject::Create(name)->transform(); }
};
}  // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsMidpoint) {
    struct Case {
        Ease ease;
        float mid;
    };
    // The values follow from the curves at one half: InCirc is 1 - sqrt(1 - 0.25) = 0.1339746 and
    // OutQuint 1 - 0.5^5 = 0.96875. An Out curve mirrors its In curve, so OutBack is 1 +
    // 0.0876975. Back and Elastic curves may leave the range 0 to 1, and Unset has to match
    // OutQuad.
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::Unset, 0.75f},        {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},    {Ease::InCirc, 0.1339746f},  {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},     {Ease::OutElastic, 1.015625f},
        {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f}, {Ease::InOutSine, 0.5f},
        {Ease::OutQuint, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
    }
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.2f), 0) << "backs away before it goes";
}

TEST_F(TweenTest, AMoveReachesItsEndOnItsLastFrameAndNotBefore) {
    Transform* t = Node();
    bool completed = false;
    // At 60 units a second a frame moves x by 1, so 59 frames leave it short of the end. Sixty
    // float steps of 1/60 need not add up to exactly 1, yet the sixtieth has to complete the
    // tween.
    LocalMove(t, {60, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { completed = true; });
    Step(kFrame);
    EXPECT_NEAR(t->localPosition().x, 1, 1e-3f) << "plays in the frame it was made in";
    StepFrames(58, kFrame);
    EXPECT_FALSE(completed);
    EXPECT_LT(t->localPosition().x, 60);
    Step(kFrame);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(t->localPosition().x, 60);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, WithoutAnEaseTheDefaultOneApplies) {
    Transform* t = Node();
    Scale(t, 3.0f, 1.0f);
    StepSeconds(0.5f, kFrame);
    // The default ease stands at 0.75 at half time, so the scale is 2.5 on its way from 1 to 3.
    EXPECT_NEAR(t->localScale().x, 1 + 2 * 0.75f, 1e-3f);
}

TEST_F(TweenTest, ADelayHoldsTheStartValueUntilItIsOver) {
    Transform* t = Node();
    t->localPosition({5, 0, 0});
    auto tw = LocalMoveX(t, 10, 0.5f);
    tw->SetDelay(0.5f)->SetEase(Ease::Linear);
    t->localPosition({0, 0, 0});  // read when the tween starts, after its delay
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(t->localPosition().x, 0, 1e-3f);
    StepSeconds(0.25f, kFrame);
    // Half of the move from 0 to 10. Had the start been read when the tween was made, at x 5, this
    // would be 7.5.
    EXPECT_NEAR(t->localPosition().x, 5, 0.05f);
    StepSeconds(0.25f, kFrame);
    EXPECT_TRUE(tw->IsComplete());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    auto restart = LocalMoveX(a, 10, 1);
    restart->SetEase(Ease::Linear)->SetLoops(3);
    auto yoyo = LocalMoveX(b, 10, 1);
    yoyo->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    // 1.25 s is a quarter into the second loop: the restarted move stands at 2.5 and the yoyo, on
    // its way back, at 7.5.
    StepSeconds(1.25f, 0.05f);
    EXPECT_NEAR(a->localPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(b->localPosition().x, 7.5f, 1e-3f);
    EXPECT_EQ(restart->CompletedLoops(), 1);
    StepSeconds(0.75f, 0.05f);
    EXPECT_TRUE(yoyo->IsComplete());
    EXPECT_NEAR(b->localPosition().x, 0, 1e-3f) << "a yoyo of two loops ends where it began";
    StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(restart->IsComplete());
    EXPECT_FLOAT_EQ(a->localPosition().x, 10);
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
    Transform* t = Node();
    int completions = 0;
    // LocalAxisAdd makes -360 a full added turn; as a plain target angle it would equal the start.
    // After ten and a quarter loops the last turn is at -90, which localEulerAngles reports as
    // 270.
    auto tw = LocalRotate(t, {0, 0, -360}, 1.0f, RotateMode::LocalAxisAdd);
    tw->SetEase(Ease::Linear)->SetLoops(-1)->OnComplete([&] { ++completions; });
    StepSeconds(10.25f, 0.05f);
    EXPECT_TRUE(tw->IsPlaying());
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(t->localEulerAngles().z, 270, 0.01f);
    tw->Complete();
    EXPECT_TRUE(tw->IsActive()) << "an endless tween cannot be completed";
}

TEST_F(TweenTest, ASequencePlacesAppendedJoinedAndInsertedParts) {
    Transform* t = Node();
    std::vector<std::string> calls;
    auto seq = NewSequence();
    // Append places a part at the end and Join beside the part appended last, so both moves start
    // at 0 and end at 1 and 2. The interval counts from the longer one and ends at 3, where its
    // callback sits. The inserted parts have times of their own and do not lengthen the sequence,
    // as they end before 3.
    seq->Append(LocalMoveX(t, 10, 1)->SetEase(Ease::Linear))
        ->Join(LocalMoveY(t, 20, 2)->SetEase(Ease::Linear))
        ->AppendInterval(1)
        ->AppendCallback([&] { calls.push_back("at 3"); })
        ->Insert(0.5f, Scale(t, 2.0f, 0.5f)->SetEase(Ease::Linear))
        ->InsertCallback(0.25f, [&] { calls.push_back("at 0.25"); });
    seq->OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 3);
    StepSeconds(0.75f, 0.05f);
    // At 0.75 s x is 10 * 0.75, y is 20 * 0.75 / 2, and the scale, begun at 0.5 s, is halfway from
    // 1 to 2.
    EXPECT_NEAR(t->localPosition().x, 7.5f, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, 7.5f, 1e-3f);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.25"}));
    StepSeconds(1.5f, 0.05f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    EXPECT_NEAR(t->localPosition().y, 20, 1e-3f) << "the joined part ran beside the first";
    StepSeconds(0.75f, 0.05f);
    // A callback at the very end of the sequence still runs, and ahead of OnComplete.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.25", "at 3", "done"}));
}

TEST_F(TweenTest, ALoopingSequenceRestartsEveryPartFromItsStartValue) {
    // Grow to 1.2 and back to 1, twice: each loop begins at 1 again.
    Transform* t = Node();
    auto seq = NewSequence();
    seq->Append(Scale(t, 1.2f, 0.6f)->SetEase(Ease::Linear))
        ->Append(Scale(t, 1.0f, 0.4f)->SetEase(Ease::Linear));
    seq->SetLoops(2);
    // One loop lasts 0.6 + 0.4 = 1 s, so this is 0.3 s into the second growth: 1 + 0.2 * 0.5 =
    // 1.1.
    StepSeconds(1.3f, 0.05f);
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-3f) << "halfway up in the second loop";
    StepSeconds(0.7f, 0.05f);
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, ASequenceKeptAfterItCompletesRestartsFromItsStartValues) {
    Transform* t = Node();
    int completed = 0;
    auto seq = NewSequence();
    seq->Append(LocalMoveX(t, 10, 1)->SetEase(Ease::Linear));
    // Without SetAutoKill(false) the sequence would be killed on completion and Restart would do
    // nothing, as the end of this test shows for a plain tween.
    seq->SetAutoKill(false)->OnComplete([&] { ++completed; });
    StepSeconds(1.5f, 0.05f);
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_TRUE(seq->IsActive()) << "kept, not killed";
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_EQ(completed, 1);
    seq->Restart();
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f) << "from the start value again";
    StepSeconds(0.75f, 0.05f);
    EXPECT_EQ(completed, 2);
    // Completing by hand keeps it too; a tween killed automatically ignores a restart.
    seq->Restart();
    seq->Complete();
    EXPECT_TRUE(seq->IsActive());
    auto once = LocalMoveX(t, 0, 0.1f);
    StepSeconds(0.2f, 0.05f);
    EXPECT_FALSE(once->IsActive());
    once->Restart();
    EXPECT_FALSE(once->IsPlaying());
}

TEST_F(TweenTest, KillingByTargetOrIdStopsWhereItIsOrCompletes) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    int killed = 0, completed = 0;
    LocalMoveX(a, 10, 1)->SetEase(Ease::Linear)->OnKill([&] { ++killed; });
    LocalMoveX(b, 10, 1)->SetEase(Ease::Linear)->SetId("b")->OnComplete([&] { ++completed; });
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(Tweens::Kill(a), 1);
    // Passing true makes the kill jump to the end value and run OnComplete. Both calls return how
    // many tweens they hit, which is why the later Kill(a) gives 0.
    EXPECT_EQ(Tweens::KillById("b", true), 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 1);
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(a->localPosition().x, 5, 1e-3f) << "killed where it was";
    EXPECT_FLOAT_EQ(b->localPosition().x, 10) << "completed at its end";
    EXPECT_EQ(Tweens::Kill(a), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsDroppedSilently) {
    Transform* t = Node();
    bool completed = false;
    auto tw = LocalMoveX(t, 10, 1);
    tw->OnComplete([&] { completed = true; });
    auto seq = NewSequence();
    Transform* other = Node("other");
    seq->Append(LocalMoveX(other, 5, 0.5f))->Append(Scale(t, 2.0f, 0.5f))->AppendCallback([&] {
        completed = true;
    });
    // One frame lets the move start before its target goes, while the Scale on t still waits for
    // its turn at 0.5 s.
    Step(kFrame);
    Object::Destroy(t->gameObject());
    StepSeconds(1.5f, kFrame);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_TRUE(completed) << "the sequence goes on without its dead part";
    EXPECT_FLOAT_EQ(other->localPosition().x, 5);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(TweenTest, ATweenMayKillItselfOrMakeAnotherInItsOwnCallback) {
    Transform* t = Node();
    int updates = 0;
    // Declared ahead of the assignment so that the lambda can capture it by reference and read it
    // once the tween runs.
    TweenPtr self;
    self = LocalMoveX(t, 10, 1)->OnUpdate([&] {
        if (++updates == 3) {
            // The kill has to work from inside the tween's own update, and a new tween may be made
            // there too. The count staying at 3 shows that no further update follows.
            self->Kill();
            LocalMoveY(t, 10, 0.1f);
        }
    });
    StepSeconds(1.0f, kFrame);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(t->localPosition().y, 10, 1e-4f)
        << "the tween made in the callback played from the next frame";
}

TEST_F(TweenTest, AnIndependentTweenIgnoresTheTimeScale) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    // SetUpdate(true) puts the tween on unscaled time, which goes on while timeScale is 0.
    LocalMoveX(a, 10, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    LocalMoveX(b, 10, 1)->SetEase(Ease::Linear);
    Time::timeScale(0);
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(a->localPosition().x, 5, 1e-3f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0);
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBeganAndRepeatWithTheSeed) {
    // The seed is set before the shake is made, and a fresh node at zero leaves the seed as the
    // difference between runs. The 1.1 s stepped outlast the 1 s shake, which must end exactly
    // where it began.
    auto run = [this](uint32_t seed) {
        Tweens::SetRandomSeed(seed);
        Transform* t = Node();
        ShakePosition(t, 1, {10, 10, 0});
        StepSeconds(0.3f, 0.05f);
        Vector3 mid = t->localPosition();
        StepSeconds(0.8f, 0.05f);
        EXPECT_EQ(t->localPosition(), Vector3());
        return mid;
    };
    Vector3 first = run(7);
    EXPECT_GT(first.magnitude(), 0.5f);
    EXPECT_EQ(run(7), first);
    EXPECT_FALSE(run(8) == first);

    Transform* p = Node("punched");
    PunchScale(p, {0.5f, 0.5f, 0}, 1, 4, 0)->SetEase(Ease::Linear);
    float lowest = 1;
    for (int i = 0; i < 20; ++i) {
        Step(0.05f);
        lowest = std::min(lowest, p->localScale().x);
    }
    EXPECT_EQ(p->localScale(), Vector3::one());
    EXPECT_GE(lowest, 1.0f) << "no elasticity: it never swings below the start";
}

TEST_F(TweenTest, ATweenPlayedInASlotFinishesTheOneBeforeSoRestartedShakesEndWhereTheFirstBegan) {
    Transform* t = Node();
    t->localPosition({5, 5, 0});
    TweenSlot slot;
    for (int i = 0; i < 6; ++i) {
        // The new shake is made while the old one still holds t off its place. Play finishes the
        // old one, which puts t back at (5, 5, 0), and the new one has to take its start value
        // after that; otherwise the offsets would add up over the six rounds.
        slot.Play(ShakePosition(t, 0.5f, {3, 3, 0}));
        StepFrames(3, kFrame);
    }
    EXPECT_GT((t->localPosition() - Vector3{5, 5, 0}).magnitude(), 0) << "still shaking";
    StepSeconds(0.6f, kFrame);
    EXPECT_EQ(t->localPosition(), (Vector3{5, 5, 0}));
}

TEST_F(TweenTest, ValueTweensRoundWholeNumbersAndTypeText) {
    int shown = -1;
    Value([] { return 0; }, [&](int v) { shown = v; }, 3, 0.3f)->SetEase(Ease::Linear);
    auto* text = GameObject::Create("Label")->AddComponent<Text>();
    TypeText(text, "héllo", 0.5f)->SetEase(Ease::Linear);
    // The number is now about 2, and a float just under that would be cut to 1 without rounding.
    // The text shows 2 of 5 characters, which are 3 bytes in UTF-8 because é takes two; cutting by
    // bytes could split it.
    StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(text->text, "hé") << "characters, not bytes";
    StepSeconds(0.3f, 0.05f);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(text->text, "héllo");
}

TEST_F(TweenTest, FadesWorkOnGraphicsAndGroups) {
    GameObject* go = GameObject::Create("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* text = go->AddComponent<Text>();
    Fade(group, 0, 0.5f)->SetEase(Ease::Linear);
    Recolor(text, Color(1, 0, 0, 0.5f), 0.5f)->SetEase(Ease::Linear);
    // At half time the text, white and opaque at first, has lost half its green and a quarter of
    // its alpha.
    StepSeconds(0.25f, 0.05f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(text->color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(text->color.a, 0.75f, 1e-3f);
}

TEST_F(TweenTest, InSafeModeAThrowingCallbackIsLoggedAndTheOtherTweensGoOn) {
    Tweens::Init(false, true, LogBehaviour::ErrorsOnly);
    Transform* a = Node("a");
    Transform* b = Node("b");
    // Throws at 0.1 s, when b is halfway. Left uncaught, the exception would end the stepping and
    // b would not reach 10.
    LocalMoveX(a, 10, 0.1f)->OnComplete([] { throw std::runtime_error("broken handler"); });
    LocalMoveX(b, 10, 0.2f)->SetEase(Ease::Linear);
    StepSeconds(0.2f, 0.05f);
    EXPECT_TRUE(log().Contains(LogType::Error, "broken handler"));
    EXPECT_FLOAT_EQ(b->localPosition().x, 10);
    EXPECT_FALSE(Tweens::settings().recycleAllByDefault);
}
