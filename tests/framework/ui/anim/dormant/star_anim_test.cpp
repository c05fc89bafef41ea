/*
 * Checks star images whose alpha twinkles in a loop, flashes once or flashes repeatedly. Make
 * seeds the random numbers, builds the images and collects the two active ones; the tests then
 * step time and follow the alphas, either directly or through CountRises. Random delays and fades
 * are tested by their bounds, so waits are chosen to pass the longest case.
 */
#include "framework/ui/anim/dormant/star_anim.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/numbers/random_helper.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace engine::tween;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

constexpr float kFrame = 0.05f;

// Three star images under the component's node, the third one inactive.
class StarAnimTest : public WorldTest {
  protected:
    // The seed comes before the objects are created, so random values drawn from then on repeat
    // from run to run. The stars list is filled by name and not from the component, which keeps it
    // independent of what the component collected.
    void Make(bool autoPlay, float startAlpha = 1) {
        RandomHelper::seed(7);
        root = GameObject::Instantiate("Stars", [&](GameObject* go) {
            go->AddComponent<StarAnim>()->m_IsAutoPlay = autoPlay;
            for (const char* name : {"A", "B", "Hidden"}) {
                auto* image = GameObject::CreateWith<RectTransform>(name, go)->AddComponent<Image>();
                image->color.a = startAlpha;
            }
            // Switched off inside the creation callback, so that the image is already inactive
            // when the component gathers its stars.
            go->FindChild("Hidden")->SetActive(false);
        });
        stars = {root->FindChild("A")->GetComponent<Image>(), root->FindChild("B")->GetComponent<Image>()};
        hidden = root->FindChild("Hidden")->GetComponent<Image>();
        anim = root->GetComponent<StarAnim>();
    }
    // Runs `seconds` and counts, per star, how often its alpha started rising.
    std::vector<int> CountRises(float seconds) {
        std::vector<int> rises(stars.size(), 0);
        std::vector<float> last;
        for (Image* s : stars)
            last.push_back(s->color.a);
        std::vector<bool> rising(stars.size(), false);
        // The small margin keeps rounding in the summed time from adding a frame: 1.6 s should
        // give 32 steps, not 33.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            Step(kFrame);
            for (size_t i = 0; i < stars.size(); ++i) {
                // Only a change from not rising to rising counts. Alphas of 0, 0.3, 0.6, 0.3, 0.5
                // give two rises, and a star already on its way up at the first frame counts as
                // one.
                bool up = stars[i]->color.a > last[i] + 1e-6f;
                if (up && !rising[i]) ++rises[i];
                rising[i] = up;
                last[i] = stars[i]->color.a;
            }
        }
        return rises;
    }

    GameObject* root = nullptr;
    StarAnim* anim = nullptr;
    std::vector<Image*> stars;
    Image* hidden = nullptr;
};

}  // namespace

TEST_F(StarAnimTest, AutoPlayTwinklesEveryActiveStarForeverAfterAtLeastASecond) {
    Make(true);
    EXPECT_EQ(anim->m_Stars.size(), 2u) << "the inactive image is not a star";
    StepSeconds(1.0f, kFrame);
    for (Image* s : stars)
        EXPECT_FLOAT_EQ(s->color.a, 1) << "every start delay is at least 1 s";
    std::vector<float> lowest(stars.size(), 1);
    // 100 frames are 5 s, on top of the 1 s before. The lowest value per star is kept because the
    // stars fade at different times and need not be dark together.
    for (int frame = 0; frame < 100; ++frame) {  // up to 6 s: the longest delay and fade out
        Step(kFrame);
        for (size_t i = 0; i < stars.size(); ++i)
            lowest[i] = std::min(lowest[i], stars[i]->color.a);
    }
    for (float a : lowest)
        EXPECT_LT(a, 0.2f);
    StepSeconds(30.0f, kFrame);
    for (Image* s : stars)
        EXPECT_TRUE(Tweens::IsTweening(s)) << "loops forever";
    EXPECT_FALSE(Tweens::IsTweening(hidden));
}

TEST_F(StarAnimTest, WithoutAutoPlayNothingMovesUntilShowOnceFlashesOnce) {
    Make(false, 0);
    StepSeconds(2.0f, kFrame);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    anim->ShowOnce();
    StepSeconds(0.95f, kFrame);
    for (Image* s : stars)
        EXPECT_FLOAT_EQ(s->color.a, 0) << "a second's delay";
    // 0.95 + 1.6 = 2.55 s, just past the longest flash of 1 + 0.5 + 1 = 2.5 s.
    EXPECT_EQ(CountRises(1.6f), (std::vector<int>{1, 1}));
    for (Image* s : stars) {
        EXPECT_FLOAT_EQ(s->color.a, 0) << "up in at most 0.5 s, down in at most 1 s";
        EXPECT_FALSE(Tweens::IsTweening(s));
    }
}

TEST_F(StarAnimTest, ShowOnceReplacesTheTwinkle) {
    Make(true);
    StepSeconds(0.5f, kFrame);
    // The twinkle is still in its start delay here. It would loop forever if left alone, so
    // finding no tween after 2.6 s shows that it was replaced and not merely joined by the flash.
    anim->ShowOnce();
    StepSeconds(2.6f, kFrame);
    for (Image* s : stars) {
        EXPECT_FALSE(Tweens::IsTweening(s));
        EXPECT_FLOAT_EQ(s->color.a, 0);
    }
}

TEST_F(StarAnimTest, ShowLoopFlashesAfterEachPauseUntilDisabled) {
    Make(false, 0);
    anim->ShowLoop();
    // Flashes start at 0, 1.8 and 3.6 s and rise after their 0.8 s delay; the next would start at 5.4 s.
    EXPECT_EQ(CountRises(5.0f), (std::vector<int>{3, 3}));
    anim->enabled(false);
    // Flashes starting at 5.4 and 7.2 s would rise at 6.2 and 8.0 s, inside this window, so zero
    // rises shows that the loop has ended. A fade already under way may still run down to 0.
    EXPECT_EQ(CountRises(4.0f), (std::vector<int>{0, 0}));
    for (Image* s : stars)
        EXPECT_FLOAT_EQ(s->color.a, 0) << "the last flash ended";
}
