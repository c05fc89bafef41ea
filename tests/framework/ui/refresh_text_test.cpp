// The panel manager's number-rolling effect.
#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/panel_fixture.h"

using namespace Velorn;

namespace {
// The effect works on any node and label, so both are created here on their own, outside a panel.
class RefreshTextTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        node = engine::GameObject::CreateWith<engine::RectTransform>("Coin");
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    }
    engine::GameObject* node = nullptr;
    engine::Text* label = nullptr;
};
}  // namespace

TEST_F(RefreshTextTest, TheNumberRollsUpInAtMostTenStepsOfFiftyMilliseconds) {
    struct Case {
        int start;
        int count;
        std::vector<std::string> shown;  // after each 0.05 s
    };
    // The step is the difference divided by ten in whole numbers, and at least 1. From 0 to 25 it
    // is 2, so nine steps reach 18 and the tenth writes the exact target. From 0 to 3 three steps
    // of 1 suffice. A lower target, as from 10 to 5, is written at once without rolling.
    const Case cases[] = {
        {0, 3, {"1", "2", "3"}},
        {0, 25, {"2", "4", "6", "8", "10", "12", "14", "16", "18", "25"}},
        {10, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        label->text = std::to_string(c.start);
        Mgr()->RefreshTextAndImage(node, label, c.count);
        std::vector<std::string> seen;
        if (c.shown.empty()) {
            EXPECT_EQ(label->text, std::to_string(c.count));
        }
        // Sampled half-way between the steps, on frames short enough that the waits barely drift.
        StepSeconds(0.025f, 0.001f);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            StepSeconds(0.05f, 0.001f);
            seen.push_back(label->text);
        }
        EXPECT_EQ(seen, c.shown);
        StepSeconds(1.0f);
        EXPECT_EQ(label->text, std::to_string(c.count));
    }
}

TEST_F(RefreshTextTest, TheNodeBouncesFourTimesAndTheSameNumberDoesNothing) {
    label->text = "7";
    Mgr()->RefreshTextAndImage(node, label, 7);
    StepSeconds(0.05f, 0.05f);
    EXPECT_EQ(node->transform()->localPosition().y, 0.0f);
    // The first call left the node at 0 because the label already read 7. This one moves it: y is
    // 15 after 0.1 s and back at 0 by 0.85 s.
    Mgr()->RefreshTextAndImage(node, label, 9);
    StepSeconds(0.1f, 0.05f);
    EXPECT_NEAR(node->transform()->localPosition().y, 15.0f, 0.01f);
    StepSeconds(0.75f, 0.05f);
    EXPECT_NEAR(node->transform()->localPosition().y, 0.0f, 0.01f);
    // The current number is parsed from the label's text, so text that isn't a number throws.
    label->text = "many";
    EXPECT_THROW(Mgr()->RefreshTextAndImage(node, label, 3), engine::FormatException);
}
