// The component shortcuts, the scale tweens and the effect sorting over a canvas.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_builders.h"
#include "game/shell/dormant/global/component_extensions.h"
#include "game/shell/global/set_effect_order.h"
#include "game/shell/dormant/global/tween_anim_extern.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using ComponentShortcutsTest = testing_support::WorldTest;

TEST_F(ComponentShortcutsTest, RectTransformAnswersTheUINodeAndNullForSceneNodesAndNoComponent) {
    engine::Image* image = ui_test::MakeImage("Image", ui_test::MakeCanvas()->gameObject(), {10, 10});
    EXPECT_EQ(ComponentExtensions::rectTransform(image), engine::AsRectTransform(image->gameObject()));
    // A sprite in the scene has a plain transform, so the shortcut answers null instead of a
    // wrongly typed pointer.
    auto* sprite = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(ComponentExtensions::rectTransform(sprite), nullptr);
    EXPECT_EQ(ComponentExtensions::rectTransform(nullptr), nullptr);
}

TEST_F(ComponentShortcutsTest, RemapMovesAValueBetweenRangesWithoutClamping) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    };
    // The second row leaves its range: 15 of 0 to 10 is 1.5 times the way and gives 150. The last
    // target range runs backwards: 2 of 0 to 4 is halfway from 1 to -1, which is 0.
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50}, {15, 0, 10, 0, 100, 150}, {0.25f, 0, 1, 10, 20, 12.5f}, {2, 0, 4, 1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(ComponentExtensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    }
}

TEST_F(ComponentShortcutsTest, TheScaleChainWaitsItsDelayThenScalesThroughEachValueLinearly) {
    engine::Transform* node = GameObject::Create("Node")->transform();
    auto sequence = TweenAnimExtern::PlayScaleAnimQuence(node, 0.5f, 0.2f, {2.0f, 4.0f});
    // The delay counts towards the duration: 0.5 + 2 * 0.2 = 0.9.
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.9f);
    StepSeconds(0.45f);
    EXPECT_EQ(node->localScale(), (Vector3{1, 1, 1})) << "still within the delay";
    // Now 0.6 s have passed, which is 0.1 s into the first step of 0.2 s. Linear scaling from 1 to
    // 2 is then at 1.5, and an eased curve could miss that value.
    StepSeconds(0.15f, 0.05f);
    EXPECT_NEAR(node->localScale().x, 1.5f, 0.1f) << "about halfway to 2";
    // This brings the total to 1.0 s, past the 0.9 s of the chain, so the node rests at the last
    // value.
    StepSeconds(0.4f);
    EXPECT_EQ(node->localScale(), (Vector3{4, 4, 4}));
    EXPECT_FLOAT_EQ(TweenAnimExtern::PlayScaleAnimQuence(node, 0, 0.2f, {1.0f})->Duration(), 0.2f)
        << "no interval without a delay";
}

TEST_F(ComponentShortcutsTest, TheBreathingPulseRunsAHundredLoopsWhateverItsLoopFlagSays) {
    engine::Transform* node = GameObject::Create("Node")->transform();
    // Both values of the flag must give the same hundred loops, so a caller cannot use it to get
    // an endless or a single pulse.
    for (bool loop : {false, true}) {
        auto pulse = TweenAnimExtern::DoScaleBreathe(node, 0.1f, 0.25f, loop);
        EXPECT_EQ(pulse->loops(), 100);
        // With false the loops are left out, and one loop lasts 0.5 s, twice the 0.25 s passed in.
        EXPECT_FLOAT_EQ(pulse->Duration(false), 0.5f);
    }
    engine::Transform* other = GameObject::Create("Other")->transform();
    auto single = TweenAnimExtern::DoScale(other, {2, 3, 4}, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(other->localScale(), (Vector3{2, 3, 4}));
    // A finished tween is no longer active, so a handle kept by the caller has to be checked
    // before it is used again.
    EXPECT_FALSE(single->IsActive());
}

TEST_F(ComponentShortcutsTest, EffectOrderPutsTheActiveRenderersBelowItAnOffsetAboveTheCanvas) {
    engine::Canvas* canvas = ui_test::MakeCanvas("Canvas", 40);
    GameObject* effect = GameObject::Create("Effect");
    auto* own = effect->AddComponent<engine::SpriteRenderer>();
    auto* child = GameObject::Create("Spark", effect)->AddComponent<engine::SpriteRenderer>();
    GameObject* off = GameObject::Create("Off", effect);
    auto* hidden = off->AddComponent<engine::SpriteRenderer>();
    // The object is switched off before the refresh. It is skipped and keeps order 0, so an effect
    // that is activated later needs another refresh.
    off->SetActive(false);
    auto* order = effect->AddComponent<SetEffectOrder>();
    order->offset = 3;
    order->RefreshSortingOrder();
    EXPECT_EQ(own->sortingOrder, 0) << "no canvas: nothing changes";
    order->parentCanvas = canvas;
    order->RefreshSortingOrder();
    // The canvas's order plus the offset: 40 + 3 = 43, for the object's own renderer and its child
    // alike.
    EXPECT_EQ(own->sortingOrder, 43);
    EXPECT_EQ(child->sortingOrder, 43);
    EXPECT_EQ(hidden->sortingOrder, 0);
    // Each refresh starts from the canvas's order again and does not add to the previous result:
    // 40 - 1 = 39, not 43 - 1.
    order->offset = -1;
    order->RefreshSortingOrder();
    EXPECT_EQ(child->sortingOrder, 39);
}

}  // namespace
