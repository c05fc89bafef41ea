/*
 * Plays the ready-made text, scale, scroll, rotation and bubble tweens on bare nodes and reads the
 * outcome at chosen moments. Time advances only through Step and StepSeconds, so every expected
 * value belongs to a known sum of frames, and ends are pinned by two checks one frame apart.
 * Several nodes start at scale 2, so an effect that came back to 1 instead of the node's own scale
 * would be caught. The last tests cover playTweenToTarget, which keeps one running tween for each
 * object and name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/tween/dormant/bubble_anim.h"
#include "framework/ui/tween/tween_extend.h"
#include "framework/ui/tween/dormant/tween_helper.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace engine::tween;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

class ReadyTweensTest : public WorldTest {
  protected:
    Transform* Node(Vector3 scale = Vector3::one()) {
        Transform* t = GameObject::Create("Node")->transform();
        t->localScale(scale);
        return t;
    }
    Text* Label() { return GameObject::CreateWith<RectTransform>("Label")->AddComponent<Text>(); }
    // The boundary pair of a tween's end: still running `seconds` - `dt` from now, complete a frame later.
    static void ExpectEndsAfter(const TweenPtr& tween, float seconds, float dt = 0.05f) {
        // The helper moves the clock on by the whole of `seconds`, so later checks start from
        // there. `seconds` should be a multiple of dt: 0.5 with 0.05 runs nine frames, checks,
        // then runs the tenth.
        StepSeconds(seconds - dt, dt);
        EXPECT_FALSE(tween->IsComplete()) << "a frame early";
        Step(dt);
        EXPECT_TRUE(tween->IsComplete());
    }
};

// Checks each axis by itself; the tolerance absorbs rounding from summing many small frames.
void ExpectScale(const Transform* t, Vector3 expected, float tolerance = 1e-3f) {
    Vector3 s = t->localScale();
    EXPECT_NEAR(s.x, expected.x, tolerance);
    EXPECT_NEAR(s.y, expected.y, tolerance);
    EXPECT_NEAR(s.z, expected.z, tolerance);
}

}  // namespace

TEST_F(ReadyTweensTest, DoTextTypesTheWholeTextInLengthTimesSpeed) {
    Text* label = Label();
    label->text = "old";
    auto tw = TweenHelper::DoText(label, "abc", 0.03f);
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(label->text, "") << "emptied at once";
    // Three characters at 0.03 s each. The speed is time per character, so a larger value types
    // more slowly.
    EXPECT_NEAR(tw->Duration(), 0.09f, 1e-6f);
    ExpectEndsAfter(tw, 0.09f, 0.01f);
    EXPECT_EQ(label->text, "abc");
}

TEST_F(ReadyTweensTest, DoTextShowsACharacterOnlyOnceTheCountReachesIt) {
    Text* label = Label();
    TweenHelper::DoText(label, "a", 1.0f);
    // The library's default ease (out-quad) passes half way, where the count rounds to 1, at 0.293 s.
    StepSeconds(0.25f, 0.05f);
    EXPECT_EQ(label->text, "");
    // At 0.25 s the eased share is 1 - 0.75 * 0.75 = 0.44, which rounds to no character; at 0.35 s
    // it is 1 - 0.65 * 0.65 = 0.58, which rounds to one.
    StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(label->text, "a");
}

TEST_F(ReadyTweensTest, DoTextCountsSixteenBitUnitsAndNeverSplitsACharacter) {
    Text* label = Label();
    // U+1F600 takes two 16-bit units: the text is four long.
    auto tw = TweenHelper::DoText(label,
                                  "a\xF0\x9F\x98\x80"
                                  "b",
                                  0.25f);
    // A linear ease, set before the first frame, makes the count follow the clock: 0.55 s gives
    // 2.2 and so 2, 0.8 s gives 3.2 and so 3. At count 2 the wide character is held back whole,
    // because half of it would be invalid text.
    tw->SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(tw->Duration(), 1.0f);
    StepSeconds(0.55f, 0.05f);  // count 2: half of the wide character
    EXPECT_EQ(label->text, "a");
    StepSeconds(0.25f, 0.05f);  // count 3
    EXPECT_EQ(label->text, "a\xF0\x9F\x98\x80");
    StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(label->text,
              "a\xF0\x9F\x98\x80"
              "b");
}

TEST_F(ReadyTweensTest, DoTextRefusesAMissingLabelOrText) {
    Text* label = Label();
    label->text = "kept";
    EXPECT_EQ(TweenHelper::DoText(nullptr, "abc", 0.1f), nullptr);
    EXPECT_EQ(TweenHelper::DoText(label, "", 0.1f), nullptr);
    // A refused call must not empty the label first, nor leave a tween running.
    EXPECT_EQ(label->text, "kept");
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(ReadyTweensTest, DoTextStopsWithItsLabel) {
    Text* label = Label();
    auto tw = TweenHelper::DoText(label, "abcdef", 0.1f);
    Step(0.1f);
    // The label goes while the text is half typed. The tween must be stopped rather than
    // completed, since completing it would write to a destroyed label.
    Object::Destroy(label->gameObject());
    StepSeconds(1.0f, 0.1f);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_FALSE(tw->IsComplete());
}

TEST_F(ReadyTweensTest, DoDelayOnlyLasts) {
    int done = 0;
    // There is no target here, so only the duration and the completion callback can be observed.
    auto tw = TweenHelper::DoDelay(0.5f);
    tw->OnComplete([&] { ++done; });
    ExpectEndsAfter(tw, 0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(ReadyTweensTest, DoSpriteScaleGrowsWaitsShrinksThenCallsBack) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Star");
    auto* image = go->AddComponent<Image>();
    // The image starts invisible at zero, so the growth to full size can be seen.
    go->transform()->localScale(Vector3::zero());
    std::vector<bool> results;
    auto tw = TweenHelper::DoSpriteScale(
        image, [&](bool win) { results.push_back(win); }, true);
    ASSERT_NE(tw, nullptr);
    // The phases are 0.8 s of growing, 2 s of holding and 0.8 s of shrinking, 3.6 s in all. The
    // callback comes only after the shrinking and receives the bool given in the call.
    StepSeconds(0.8f, 0.05f);
    ExpectScale(go->transform(), Vector3::one());
    StepSeconds(2.0f, 0.05f);
    ExpectScale(go->transform(), Vector3::one());  // held for two seconds
    StepSeconds(0.75f, 0.05f);
    EXPECT_TRUE(results.empty()) << "3.55 s after the call";
    Step(0.05f);
    EXPECT_EQ(results, (std::vector<bool>{true})) << "3.6 s after the call";
    ExpectScale(go->transform(), Vector3::zero());

    EXPECT_EQ(TweenHelper::DoSpriteScale(nullptr, nullptr, false), nullptr);
    TweenHelper::DoSpriteScale(image, nullptr, false);
    // Four seconds go past the 3.6 s at which a missing callback would be called.
    StepSeconds(4.0f, 0.05f);
    EXPECT_TRUE(log().Messages(LogType::Error).empty()) << "no callback ends silently";
}

TEST_F(ReadyTweensTest, DoScaleReturnsToTheScaleAtTheCallEachLoop) {
    Transform* t = Node({2, 2, 2});
    // One loop lasts 1 s, half of it up to 3 and half back to 2. Starting at 2 shows that the way
    // back leads to the scale found at the call.
    auto seq = TweenHelper::DoScale(t, 3, 1.0f, 2);
    StepSeconds(0.5f, 0.05f);
    ExpectScale(t, {3, 3, 3});
    StepSeconds(0.5f, 0.05f);
    ExpectScale(t, {2, 2, 2});
    StepSeconds(0.5f, 0.05f);
    ExpectScale(t, {3, 3, 3});  // second loop
    ExpectEndsAfter(seq, 0.5f);
    ExpectScale(t, {2, 2, 2});  // not 1
}

TEST_F(ReadyTweensTest, ScrollTweensMoveTheNormalisedPosition) {
    Canvas* canvas = ui_test::MakeCanvas();
    ScrollRect* scroll = ui_test::MakeScrollView(canvas->gameObject(), {300, 300}, {900, 900});
    Step();
    // A fresh scroll view stands at the top, which is vertical position 1, so scrolling to 0
    // covers the whole range.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    auto v = TweenExtend::DoScrollVertical(scroll, 0, 1.0f);
    v->SetEase(Ease::Linear);
    auto h = TweenExtend::DoScrollHorizontal(scroll, 1, 1.0f);
    h->SetEase(Ease::Linear);
    // The horizontal start is read instead of assumed, before the first frame moves it. The
    // midpoint is then start plus half of what remains: from 0 it would be 0.5.
    float start = scroll->horizontalNormalizedPosition();
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), start + (1 - start) / 2, 1e-3f);
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ReadyTweensTest, CustomRotateTurnsTheHandlesNodeAndKeepsTheHandleAlive) {
    Transform* t = Node();
    auto handle = std::make_shared<TransformHandler>(t);
    // The tween runs from the handle's current 10 to 90 degrees, so half way is 10 + 80 / 2 = 50.
    handle->degreeValue(10);
    auto tw = TweenExtend::DoCustomRotate(handle, 90, 1.0f);
    tw->SetEase(Ease::Linear);
    std::weak_ptr<TransformHandler> watch = handle;
    // From here the tween holds the only share of the handle. The rotation going on shows that it
    // keeps the handle alive.
    handle.reset();
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(t->localEulerAngles().z, 50, 1e-2f);
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-2f);
    // Dropping the test's share of the finished tween must free the handle too; a tween still
    // stored elsewhere would keep the weak pointer from expiring.
    tw.reset();
    EXPECT_TRUE(watch.expired()) << "let go once the tween is over";
}

TEST_F(ReadyTweensTest, PopActionSwellsAndComesBackToTheCurrentScale) {
    Transform* t = Node({2, 2, 2});
    auto seq = BubbleAnim::PlayPopAction(t, 1.0f);
    // The peak comes at 0.6 of the duration, at 1.2 times the node's scale: 2 * 1.2 = 2.4. The
    // remaining 0.4 s leads back.
    StepSeconds(0.6f, 0.05f);
    ExpectScale(t, {2.4f, 2.4f, 2.4f});
    ExpectEndsAfter(seq, 0.4f);
    ExpectScale(t, {2, 2, 2});
}

TEST_F(ReadyTweensTest, BubbleActionStretchesOneAxisAsItSqueezesTheOtherAndEndsEachLoopAtRest) {
    // Three different scales let a mixed-up axis show.
    Transform* t = Node({2, 3, 4});
    auto seq = BubbleAnim::PlayBubbleAction(t, 1.0f, 2, 2);
    bool moved = false;
    // Forty frames of 0.05 s make two loops of one second; frame 19 is the twentieth and ends the
    // first.
    for (int frame = 0; frame < 40; ++frame) {
        Step(0.05f);
        Vector3 s = t->localScale();
        SCOPED_TRACE(frame);
        // What x gains y loses by the same amount, while z must not move.
        EXPECT_NEAR(s.x - 2, -(s.y - 3), 1e-5f);
        EXPECT_FLOAT_EQ(s.z, 4);
        EXPECT_LE(std::fabs(s.x - 2), 0.1f + 1e-5f) << "never beyond the strength";
        if (std::fabs(s.x - 2) > 0.01f) moved = true;
        if (frame == 19) ExpectScale(t, {2, 3, 4}, 1e-5f);  // end of the first loop
    }
    // Without this check, an effect that did nothing would satisfy all the others.
    EXPECT_TRUE(moved);
    EXPECT_TRUE(seq->IsComplete());
    ExpectScale(t, {2, 3, 4}, 1e-5f);
}

TEST_F(ReadyTweensTest, BubbleAction2WaitsThenReturnsToTheScaleAtTheCall) {
    Transform* t = Node({2, 2, 2});
    auto seq = BubbleAnim::PlayBubbleAction2(t, 0.5f, 0.3f, 1);
    // A wait of 0.3 s, then 0.5 s up and 0.5 s back. The peak is 2 * 1.1 = 2.2, reached 0.8 s
    // after the call.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.3f);
    StepSeconds(0.3f, 0.05f);
    ExpectScale(t, {2, 2, 2});
    StepSeconds(0.5f, 0.05f);
    ExpectScale(t, {2.2f, 2.2f, 2.2f});
    StepSeconds(0.5f, 0.05f);
    EXPECT_TRUE(seq->IsComplete());
    ExpectScale(t, {2, 2, 2});
    EXPECT_FLOAT_EQ(BubbleAnim::PlayBubbleAction2(t, 0.5f, 0, 1)->Duration(), 1.0f) << "no delay";
}

TEST_F(ReadyTweensTest, BreathEffectDropsAtOnceAndEndsAtNineTenths) {
    Transform* t = Node({2, 2, 2});
    auto seq = BubbleAnim::PlayBreathEffect(t, 1.0f, 2);
    // Checked before any frame has run: the drop to 0.9 * 2 = 1.8 is part of the call itself.
    ExpectScale(t, {1.8f, 1.8f, 1.8f});
    // Without loops counted, a pass is 1 s up, 0.2 s held and 1 s down.
    EXPECT_FLOAT_EQ(seq->Duration(false), 2.2f);
    StepSeconds(1.0f, 0.05f);
    ExpectScale(t, {2.2f, 2.2f, 2.2f});
    StepSeconds(0.2f, 0.05f);
    ExpectScale(t, {2.2f, 2.2f, 2.2f});  // held for a fifth
    // Two passes take 4.4 s and 1.2 s are gone, which leaves 3.2 s.
    ExpectEndsAfter(seq, 3.2f);
    ExpectScale(t, {1.8f, 1.8f, 1.8f});
}

TEST_F(ReadyTweensTest, EffectsStopWithTheirNode) {
    Transform* t = Node();
    // The -1 loops without end, so only the loss of its node can stop this effect.
    auto seq = BubbleAnim::PlayBubbleAction(t, 1.0f, 2, -1);
    Step(0.05f);
    Object::Destroy(t->gameObject());
    StepFrames(3, 0.05f);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_TRUE(log().Messages(LogType::Error).empty());
    // A missing node throws here, unlike DoText and DoSpriteScale, which return null.
    EXPECT_THROW(BubbleAnim::PlayPopAction(nullptr, 1), NullReferenceException);
}

TEST_F(ReadyTweensTest, OneTweenPerObjectAndNameFinishesThePreviousOne) {
    Transform* t = Node();
    struct Case {
        const char* what;
        bool complate;
        float expectedX;
        int completions;
    };
    // The first tween is half way along a linear move to 10 when it is replaced. Completing it
    // jumps to 10 and runs its callback once; stopping it leaves x at 5 and the callback unused.
    const Case cases[] = {{"completed first", true, 10, 1}, {"stopped where it is", false, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share the node, so its position is reset before each.
        t->localPosition({});
        int completions = 0;
        auto first = LocalMoveX(t, 10, 1.0f);
        first->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
        BubbleAnim::playTweenToTarget(t, first, "move", c.complate);
        StepSeconds(0.5f, 0.05f);
        BubbleAnim::playTweenToTarget(t, TweenHelper::DoDelay(1), "move", c.complate);
        EXPECT_FALSE(first->IsActive());
        EXPECT_NEAR(t->localPosition().x, c.expectedX, 1e-3f);
        EXPECT_EQ(completions, c.completions);
        // Lets the one second delay run out, so that the next case does not find it still playing
        // under "move".
        StepSeconds(1.0f, 0.05f);
    }
}

TEST_F(ReadyTweensTest, OneTweenPerObjectAndNameStopsAnEndlessOneAndKeepsOtherNames) {
    Transform* t = Node();
    auto endless = BubbleAnim::PlayBreathEffect(t, 1.0f, -1);
    auto other = TweenHelper::DoDelay(5);
    BubbleAnim::playTweenToTarget(t, endless, "breath", true);
    BubbleAnim::playTweenToTarget(t, other, "other", true);
    Step(0.05f);
    // The pop is built as an argument, before the call stops the breathing, so for a moment both
    // exist on the node.
    BubbleAnim::playTweenToTarget(t, BubbleAnim::PlayPopAction(t, 1), "breath", true);
    EXPECT_FALSE(endless->IsActive()) << "an endless tween has no end to jump to, so it is stopped";
    // The same object under another name is left alone; only a matching pair of object and name is
    // replaced.
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_TRUE(log().Messages(LogType::Warning).empty());
}
