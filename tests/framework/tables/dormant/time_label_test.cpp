/*
 * Drives a TimeLabel through simulated seconds and reads what it writes to the Text on the same
 * game object. The fixture builds that object anew for a test; SetTime starts a count, and
 * StepSeconds then moves it on in quarter-second frames.
 */
#include "framework/tables/dormant/time_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "support/world_fixture.h"

using namespace Velorn;
using testing_support::WorldTest;

namespace {

class TimeLabelTest : public WorldTest {
  protected:
    TimeLabel* label = nullptr;
    engine::Text* text = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Clock");
        text = go->AddComponent<engine::Text>();
        label = go->AddComponent<TimeLabel>();
    }
};

}  // namespace

TEST_F(TimeLabelTest, CountDownStopsAtZeroAndReportsReachingItOnce) {
    int reached = 0;
    label->zeroPretect(true);
    label->OnTimeReach = [&] { ++reached; };
    label->SetTime(3);
    EXPECT_EQ(text->text, "00:02") << "setting the time already counts one step";
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        StepSeconds(1.0f, 0.25f);
        shown.push_back(text->text);
    }
    // From 3, SetTime has already shown 2; the four seconds then give 1, 0 and two more zeros, as
    // the count is held there.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:01", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(reached, 1);
    label->SetTime(label->time());
    StepSeconds(1.0f, 0.25f);
    EXPECT_EQ(reached, 1) << "setting the same value does not re-arm the callback";
}

TEST_F(TimeLabelTest, CountsUpThroughTheOwnersFormatter) {
    label->timeMode(TimeMode::Normal);
    label->CustomFormater = [](int64_t s) { return std::to_string(s) + "s"; };
    label->SetTime(10);
    // Counting up also takes its first step inside SetTime, so 10 shows as 11.
    EXPECT_EQ(text->text, "11s");
    label->isRunning(false);
    StepSeconds(2.0f, 0.25f);
    EXPECT_EQ(text->text, "11s");
}
