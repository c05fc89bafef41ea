/*
 * Tests two segmented progress bars and a component that moves a marker by progress. Setting
 * progress on a bar spreads it over the segments in order: each takes the progress left after the
 * shares before it, divided by its own share and limited to 0 to 1. The bars clamp progress itself
 * at 1, while the position setter does not clamp. MultiBar builds the bars with unequal shares,
 * and Fills reads the result back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/widgets/dormant/multi_step_progress_bar.h"
#include "framework/ui/widgets/dormant/progress_position_setter.h"
#include "framework/ui/widgets/dormant/step_progress_bar.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

class ProgressBarsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    // A bar template of `widths` segments side by side in a bar of `barWidth`.
    MultiStepProgressBar* MultiBar(float barWidth, std::vector<float> widths, bool autoBuild,
                                   std::vector<float> shares = {}) {
        // The segments are added after the bar component, inside the setup callback. The automatic
        // build reads their widths, so it can only run once the callback has finished.
        GameObject* root = GameObject::Instantiate(
            "Bar",
            [&](GameObject* go) {
                go->AddComponent<RectTransform>()->sizeDelta({barWidth, 20});
                auto* bar = go->AddComponent<MultiStepProgressBar>();
                bar->m_AutoBiild = autoBuild;
                bar->m_Precents = shares;
                for (float w : widths) {
                    Image* image = ui_test::MakeImage("Segment", go, {w, 20});
                    image->type = Image::Type::Filled;
                    bar->m_TargetImages.emplace_back(image);
                }
            },
            canvas->gameObject());
        return root->GetComponent<MultiStepProgressBar>();
    }
    // A reference to a destroyed image reads as null and is reported as -1, a value no real fill
    // amount has.
    static std::vector<float> Fills(const std::vector<Ref<Image>>& images) {
        std::vector<float> out;
        for (const Ref<Image>& image : images)
            out.push_back(image.get() ? image->fillAmount() : -1);
        return out;
    }
    Canvas* canvas = nullptr;
};

// A failed ASSERT leaves only this function, so a size mismatch prevents reading past the shorter
// list but the calling test goes on.
void ExpectFills(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "segment " << i;
}

}  // namespace

TEST_F(ProgressBarsTest, SegmentsOfDifferentLengthsFillUpToTheProgress) {
    // The second segment gets (0.5 - 0.25) / 0.75 = 1/3.
    MultiStepProgressBar* bar = MultiBar(400, {100, 300}, false, {0.25f, 0.75f});
    bar->progress(0.5f);
    // The first full (2, clamped), the second a third.
    ExpectFills(Fills(bar->m_TargetImages), {1, 1.0f / 3});
    bar->progress(1.5f);
    EXPECT_EQ(bar->progress(), 1);
    ExpectFills(Fills(bar->m_TargetImages), {1, 1});
    bar->progress(-1);
    ExpectFills(Fills(bar->m_TargetImages), {0, 0});
}

// A share is the segment width divided by the bar width, 100 / 400 = 0.25. With a bar width of 0
// there is nothing to divide by, so the given shares stay.
TEST_F(ProgressBarsTest, SharesComeFromTheSegmentWidthsWhenTheBarIsBuiltAutomatically) {
    MultiStepProgressBar* bar = MultiBar(400, {100, 300}, true);
    ASSERT_EQ(bar->m_Precents.size(), 2u);
    EXPECT_FLOAT_EQ(bar->m_Precents[0], 0.25f);
    EXPECT_FLOAT_EQ(bar->m_Precents[1], 0.75f);
    // A bar without width keeps the shares it was given.
    MultiStepProgressBar* flat = MultiBar(0, {100, 300}, true, {0.5f, 0.5f});
    EXPECT_EQ(flat->m_Precents, (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(ProgressBarsTest, AMissingImageStillCountsItsShareAndAShareOfNothingIsLeftAlone) {
    MultiStepProgressBar* bar = MultiBar(400, {100, 100, 200}, false, {0.25f, 0.25f, 0.5f});
    Object::Destroy(bar->m_TargetImages[0]->gameObject());
    // Destruction takes effect in the step, after which the reference reads as null.
    Step();
    // The lost segment still uses up its 0.25, so the next one gets (0.375 - 0.25) / 0.25 = 0.5.
    // If it were skipped without counting, the second would be full.
    bar->progress(0.375f);
    std::vector<float> fills = Fills(bar->m_TargetImages);
    EXPECT_EQ(fills[0], -1);
    EXPECT_NEAR(fills[1], 0.5f, 1e-5f);
    EXPECT_NEAR(fills[2], 0, 1e-5f);

    MultiStepProgressBar* zero = MultiBar(400, {100, 100}, false, {0, 1});
    // A share of 0 cannot be divided by, so that segment is not written at all. The odd value 0.3
    // shows this, as either 0 or 1 would mean it was touched.
    zero->m_TargetImages[0]->fillAmount(0.3f);
    zero->progress(0.5f);
    ExpectFills(Fills(zero->m_TargetImages), {0.3f, 0.5f});
}

TEST_F(ProgressBarsTest, EqualStepsFillOneQuarterEach) {
    GameObject* go = ui_test::MakeRect("Steps", canvas->gameObject(), {400, 20})->gameObject();
    auto* bar = go->AddComponent<StepProgressBar>();
    // The image type is not set here, as the checks read only the fill amount.
    for (int i = 0; i < 4; ++i)
        bar->m_TargetImages.emplace_back(ui_test::MakeImage("Step", go, {100, 20}));
    // Four images make steps of 0.25: the first is full and the second gets (0.3 - 0.25) / 0.25 =
    // 0.2.
    bar->progress(0.3f);
    ExpectFills(Fills(bar->m_TargetImages), {1, 0.2f, 0, 0});
    bar->progress(2);
    EXPECT_EQ(bar->progress(), 1);

    auto* empty = ui_test::MakeRect("None", canvas->gameObject(), {10, 10})
                      ->gameObject()
                      ->AddComponent<StepProgressBar>();
    // Without images there is no step size to work out, yet the value must still be kept.
    empty->progress(0.5f);
    EXPECT_EQ(empty->progress(), 0.5f);
}

TEST_F(ProgressBarsTest, APositionSetterSlidesItsTargetAndExtrapolatesBeyondTheEnds) {
    auto* setter = GameObject::Create("Slider")->AddComponent<ProgressPositionSetter>();
    setter->progress(0.5f);
    EXPECT_EQ(setter->progress(), 0.5f) << "kept without a target";
    Transform* marker = GameObject::Create("Marker")->transform();
    setter->m_Target = marker;
    setter->m_StartLocalPosition = {0, 10, 0};
    setter->m_EndLocalPosition = {100, 30, 4};
    // The position is start + (end - start) * progress for each axis, so y is 10 + 20 * 0.25 = 15.
    // The starting y of 10 shows that the start is added and not taken as 0.
    setter->progress(0.25f);
    EXPECT_EQ(marker->localPosition(), (Vector3{25, 15, 1}));
    setter->progress(1.5f);
    EXPECT_EQ(marker->localPosition(), (Vector3{150, 40, 6})) << "half a segment beyond the end";
}
