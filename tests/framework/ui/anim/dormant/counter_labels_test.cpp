/*
 * Steps two label components through fixed frames of a tenth of a second and compares the shown
 * text and scale. NumberUpdateAnim counts a big number toward its target in equal steps, and
 * TextCountChanger sets a count and may start a short scale tween on its node. The expected values
 * follow from the number of frames stepped, so changing the frame length changes them too.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/anim/dormant/number_update_anim.h"
#include "framework/ui/anim/dormant/text_count_changer.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace engine::tween;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

constexpr float kFrame = 0.1f;

// A label with the component on the same object and no label set: it finds the text itself.
template <class C>
C* OnLabel(Text** text) {
    // The Text is added ahead of the component under test, so it is already on the object when
    // that component looks for it.
    GameObject* go = GameObject::Instantiate("Label", [](GameObject* g) {
        g->AddComponent<RectTransform>();
        g->AddComponent<Text>();
        g->AddComponent<C>();
    });
    *text = go->GetComponent<Text>();
    return go->GetComponent<C>();
}

class CounterLabelTest : public WorldTest {};

}  // namespace

TEST_F(CounterLabelTest, NumberCountsInEqualStepsAndLandsOnTheTarget) {
    Text* text = nullptr;
    auto* anim = OnLabel<NumberUpdateAnim>(&text);
    anim->InitLabel(BigInteger(0), "$");
    EXPECT_EQ(text->text, "$0");
    anim->SetTargetValue(BigInteger(100), 1.0f);
    // Ten frames make up the second, so each adds 10, and five of them show 50.
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(text->text, "$50") << "a tenth of the change each frame of a tenth of the duration";
    StepSeconds(0.4f, kFrame);
    // Nine frames in, the count is still running; the tenth one ends it on the exact target.
    EXPECT_TRUE(anim->isChanging());
    Step(kFrame);
    EXPECT_FALSE(anim->isChanging());
    EXPECT_EQ(text->text, "$100");
}

TEST_F(CounterLabelTest, NumberCountsDownAndBeyondSixtyFourBits) {
    Text* text = nullptr;
    auto* anim = OnLabel<NumberUpdateAnim>(&text);
    // 10^20 does not fit in 64 bits, so the value is built from text.
    anim->InitLabel(BigInteger("100000000000000000000"), "");
    anim->SetTargetValue(BigInteger(0), 0.5f);
    // Half a second is five frames, so one frame takes off a fifth, 2 x 10^19, and leaves 8 x
    // 10^19.
    Step(kFrame);
    EXPECT_EQ(text->text, "80000000000000000000");
    StepSeconds(0.4f, kFrame);
    EXPECT_EQ(text->text, "0");
}

TEST_F(CounterLabelTest, ANewTargetWhileCountingKeepsThePaceAndLandsOnIt) {
    Text* text = nullptr;
    auto* anim = OnLabel<NumberUpdateAnim>(&text);
    anim->InitLabel(BigInteger(0), "");
    anim->SetTargetValue(BigInteger(100), 1.0f);
    StepSeconds(0.5f, kFrame);
    // The five seconds given here are not used: the step stays 10, four frames lead from 50 to 90,
    // and the frame that completes the first second jumps to 1000.
    anim->SetTargetValue(BigInteger(1000), 5.0f);
    StepSeconds(0.4f, kFrame);
    EXPECT_EQ(text->text, "90") << "still ten a frame";
    Step(kFrame);
    EXPECT_EQ(text->text, "1000") << "at the end of the first duration";
    EXPECT_FALSE(anim->isChanging());
}

TEST_F(CounterLabelTest, NumberWithoutStepsThisFrameWaitsOrLands) {
    struct Case {
        const char* what;
        float timeScale, dt, duration;
        const char* shown;
        bool changing;
    };
    // Equal steps need a frame time above zero that fits into the duration. A frame of 2 s in a
    // duration of 1 s leaves no whole step, so the number lands at once; a time scale of 0 gives
    // frames of no length, so the count stays pending.
    const Case cases[] = {
        {"a frame longer than the duration lands at once", 1, 2.0f, 1.0f, "7", false},
        {"no duration lands at once", 1, kFrame, 0, "7", false},
        {"a paused clock waits", 0, kFrame, 1.0f, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::timeScale(c.timeScale);
        Text* text = nullptr;
        auto* anim = OnLabel<NumberUpdateAnim>(&text);
        anim->InitLabel(BigInteger(0), "");
        anim->SetTargetValue(BigInteger(7), c.duration);
        StepFrames(3, c.dt);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_EQ(anim->isChanging(), c.changing);
        // The time scale is global and has to be restored before the next case. The label is
        // destroyed as well, since the paused one would otherwise start counting again.
        Time::timeScale(1);
        Object::Destroy(anim->gameObject());
    }
}

TEST_F(CounterLabelTest, NumberIgnoresATargetItAlreadyShows) {
    Text* text = nullptr;
    auto* anim = OnLabel<NumberUpdateAnim>(&text);
    anim->InitLabel(BigInteger(5), "x");
    anim->SetTargetValue(BigInteger(5), 1.0f);
    // Old and new value are both 5, so no count is started.
    EXPECT_FALSE(anim->isChanging());
}

TEST_F(CounterLabelTest, CountPopsOnlyWhenAPositiveCountChangesWithAnimation) {
    Text* text = nullptr;
    auto* changer = OnLabel<TextCountChanger>(&text);
    Transform* node = changer->transform();
    // The trailing underscore keeps this type from hiding the fixture's Step() inside the test.
    struct Step_ {
        int count;
        bool anim;
        bool pops;
    };
    // The order matters, because each entry changes the count the previous one left: -1 to 0, 0 to
    // 3, 3 to 4 without animation, then 4 to 5, the only change that pops.
    const Step_ steps[] = {
        {0, true, false},  // the first count never pops (the count starts at -1)
        {3, true, false},  // nor does a change from 0
        {4, false, false},
        {5, true, true},
    };
    for (const Step_& s : steps) {
        SCOPED_TRACE(s.count);
        changer->SetCount(s.count, s.anim);
        EXPECT_EQ(text->text, std::to_string(s.count));
        EXPECT_EQ(Tweens::IsTweening(node), s.pops);
    }
    StepSeconds(0.3f, kFrame);
    // The scale is at its peak of 1.2 after 0.3 s and back at 1 after 0.2 s more, when the tween
    // is over.
    EXPECT_NEAR(node->localScale().x, 1.2f, 1e-4f);
    StepSeconds(0.2f, kFrame);
    EXPECT_NEAR(node->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(CounterLabelTest, APopDuringAPopStartsOverFromWhereItIs) {
    Text* text = nullptr;
    auto* changer = OnLabel<TextCountChanger>(&text);
    // Sets a positive count without a pop, so that the change to 2 is the first to animate.
    changer->SetCount(1, false);
    changer->SetCount(2, true);
    Step(kFrame);
    // Arrives one frame into the first pop, while the node is between two scales.
    changer->SetCount(3, true);
    EXPECT_EQ(Tweens::PlayingCount(), 1) << "the first pop was stopped";
    // A full pop length counted from the second start; the scale still returns to 1 although that
    // pop began partway.
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(changer->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}
