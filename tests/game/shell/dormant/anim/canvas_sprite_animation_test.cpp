/*
 * Checks a frame-by-frame sprite animation by stepping a simulated clock and reading which frame
 * index and which sprite it ends on. Make builds a canvas with one animated image, and each test
 * then drives the component through its play, pause and stop calls. A step of 0.05 s against a
 * frame time of 0.1 s means three steps are needed before the first advance, so most tests move in
 * threes.
 */
#include "game/shell/dormant/anim/canvas_sprite_animation.h"

#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using namespace engine;
using Halvane::Game::CanvasSpriteAnimation;

namespace {

constexpr float kFrame = 0.05f;

class CanvasSpriteAnimationTest : public testing_support::WorldTest {
  protected:
    // Four frames of growing widths at 10 frames a second.
    CanvasSpriteAnimation* Make(bool autoPlay, bool loop) {
        // ImageSource is not assigned here, so Shown relies on the component having obtained the
        // Image by itself.
        Canvas* canvas = ui_test::MakeCanvas();
        GameObject* go = GameObject::Instantiate(
            "Flame",
            [&](GameObject* root) {
                root->AddComponent<RectTransform>();
                root->AddComponent<Image>();
                auto* anim = root->AddComponent<CanvasSpriteAnimation>();
                // Both flags are set inside the builder, so they hold before any frame is stepped.
                anim->AutoPlay = autoPlay;
                anim->Loop = loop;
                for (int i = 0; i < 4; ++i)
                    anim->SpriteFrames.push_back(Sprite::Create("F" + std::to_string(i), 10.0f + i, 20));
            },
            canvas->gameObject());
        return go->GetComponent<CanvasSpriteAnimation>();
    }
    static const Sprite* Shown(const CanvasSpriteAnimation* anim) { return anim->ImageSource->sprite.get(); }
};

}  // namespace

TEST_F(CanvasSpriteAnimationTest, AutoPlayStepsAFrameOnceMoreThanATenthOfASecondHasGone) {
    CanvasSpriteAnimation* anim = Make(true, false);
    EXPECT_EQ(anim->FrameCount(), 4);
    // Doubling a float is exact, so two steps add up to precisely 0.1f; the third brings 0.15 and
    // the advance.
    StepFrames(2, kFrame);
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, 0) << "exactly a tenth is not more than a tenth";
    Step(kFrame);
    EXPECT_EQ(anim->mCurFrame, 1);
    EXPECT_EQ(Shown(anim), anim->SpriteFrames[1].get());
    EXPECT_EQ(anim->ImageSource->rectTransform()->rect().size(), (Vector2{11, 20})) << "sized to the sprite";
}

TEST_F(CanvasSpriteAnimationTest, WithoutLoopItStopsOnTheLastFrameItReaches) {
    CanvasSpriteAnimation* anim = Make(true, false);
    StepSeconds(2, kFrame);
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, 3);
    EXPECT_EQ(Shown(anim), anim->SpriteFrames[3].get());

    anim->Stop();
    EXPECT_EQ(Shown(anim), anim->SpriteFrames[0].get());
    // Stop has gone back to frame 0, so a reverse step has nowhere to go without Loop.
    anim->PlayReverse();
    StepFrames(3, kFrame);
    EXPECT_FALSE(anim->IsPlaying) << "backwards from frame 0: stopped on its first step";
    EXPECT_EQ(Shown(anim), anim->SpriteFrames[0].get());
}

TEST_F(CanvasSpriteAnimationTest, WithLoopItWrapsBothWays) {
    CanvasSpriteAnimation* anim = Make(false, true);
    StepSeconds(1, kFrame);
    EXPECT_FALSE(anim->IsPlaying) << "no auto play";
    anim->PlayReverse();
    StepFrames(3, kFrame);
    EXPECT_EQ(anim->mCurFrame, 3) << "before the first comes the last";
    anim->Play();
    StepFrames(3, kFrame);
    EXPECT_EQ(anim->mCurFrame, 0) << "after the last comes the first";
}

TEST_F(CanvasSpriteAnimationTest, PauseResumeAndRewind) {
    CanvasSpriteAnimation* anim = Make(false, true);
    anim->PlayReverse();
    anim->Pause();
    // Six steps are 0.3 s, enough for an advance if the pause did not hold.
    StepFrames(6, kFrame);
    EXPECT_EQ(anim->mCurFrame, 0);
    anim->Resume();
    StepFrames(3, kFrame);
    EXPECT_EQ(anim->mCurFrame, 3) << "resumed in its direction";
    anim->Rewind();
    EXPECT_EQ(anim->mCurFrame, 0);
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_TRUE(anim->Foward);
    // With four frames the valid indices are 0 to 3; 7 leaves the shown sprite as it was.
    anim->SetSprite(7);
    EXPECT_EQ(Shown(anim), anim->SpriteFrames[0].get()) << "no such frame";
}

TEST_F(CanvasSpriteAnimationTest, ARateOfNoFramesStandsStill) {
    CanvasSpriteAnimation* anim = Make(true, true);
    // The rate becomes zero before the first step. mDelta staying 0 shows that no time is saved up
    // for later.
    anim->FPS = 0;
    StepSeconds(1, kFrame);
    EXPECT_EQ(anim->mCurFrame, 0);
    EXPECT_EQ(anim->mDelta, 0);
}
