/*
 * Checks a menu that slides between two positions at a given speed, steered by direct calls and by
 * a button. Make builds the popup, menu, arrow and button and keeps pointers to them; the tests
 * then step time and read the menu's x, the state and the arrow's angle. Since the speed is fixed,
 * the expected duration of a move is the distance still to go divided by 200.
 */
#include "framework/ui/anim/dormant/popup_action.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

constexpr float kFrame = 0.05f;

// A menu that slides between x = 100 (popped in) and x = -100 (pulled out) at 200 units a second,
// with an arrow, and a toggle button.
class PopupActionTest : public WorldTest {
  protected:
    // The menu starts at x = 0 unless told otherwise, halfway between the two ends, so the first
    // pop covers 100 units in 0.5 s. Arrow and toggle are siblings of the menu and do not travel
    // with it.
    void Make(float speed = 200, Vector3 menuAt = {}) {
        root = GameObject::Instantiate("Popup", [&](GameObject* go) {
            auto* popup = go->AddComponent<PopupAction>();
            GameObject* menu = GameObject::CreateWith<RectTransform>("Menu", go);
            menu->transform()->localPosition(menuAt);
            GameObject* arrow = GameObject::CreateWith<RectTransform>("Arrow", go);
            GameObject* toggle = GameObject::CreateWith<RectTransform>("Toggle", go);
            PopupAction::PopItem item;
            item.m_StartPos = {100, 0, 0};
            item.m_EndPos = {-100, 0, 0};
            item.m_ContextRoot = menu->transform();
            item.m_AnimSpeed = speed;
            item.m_DirImage = arrow->AddComponent<Image>();
            popup->m_PopItemArray.push_back(item);
            popup->m_ControlButton = toggle->AddComponent<Button>();
        });
        popup = root->GetComponent<PopupAction>();
        menu = root->FindChild("Menu")->transform();
        arrow = root->FindChild("Arrow")->transform();
        button = root->FindChild("Toggle")->GetComponent<Button>();
    }
    float MenuX() const { return menu->localPosition().x; }

    GameObject* root = nullptr;
    PopupAction* popup = nullptr;
    Transform* menu = nullptr;
    Transform* arrow = nullptr;
    Button* button = nullptr;
};

}  // namespace

TEST_F(PopupActionTest, PopsInWhenCreatedAtItsSpeed) {
    Make();
    EXPECT_EQ(popup->currentState(), PopupAction::eState::kPop);
    StepSeconds(0.45f, kFrame);
    EXPECT_LT(MenuX(), 100);
    Step(kFrame);
    EXPECT_FLOAT_EQ(MenuX(), 100) << "100 units at 200 a second";
    // The absolute value is taken because 180 and -180 are the same turn.
    EXPECT_NEAR(std::fabs(arrow->localEulerAngles().z), 180, 1e-2f);
}

TEST_F(PopupActionTest, AClickHalfWayReversesAndTakesOnlyTheRemainingDistance) {
    Make();
    StepSeconds(0.5f, kFrame);
    // The state has to change within the press itself, as it is read before another frame runs.
    button->Press();
    EXPECT_EQ(popup->currentState(), PopupAction::eState::kPull);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so the menu is at 100 - 0.75 * 200 = -50.
    StepSeconds(0.5f, kFrame);  // half of 200 units' second, out-quad: three quarters of the way
    EXPECT_NEAR(MenuX(), -50, 1e-3f);
    button->Press();
    EXPECT_EQ(popup->currentState(), PopupAction::eState::kPop);
    StepSeconds(0.7f, kFrame);
    EXPECT_LT(MenuX(), 100);
    Step(kFrame);
    EXPECT_FLOAT_EQ(MenuX(), 100) << "150 units back take 0.75 s";
}

TEST_F(PopupActionTest, PullingOrPoppingTwiceDoesNothingTheSecondTime) {
    Make();
    StepSeconds(0.5f, kFrame);
    popup->Pull(true);
    StepSeconds(0.5f, kFrame);
    // At 0.75 s the first pull has covered 1 - 0.25 * 0.25 = 0.9375 of 200 units, which puts the
    // menu at -87.5. A fresh pull from -50 would need only 50 / 200 = 0.25 s and would already be
    // at -100.
    popup->Pull(false);
    StepSeconds(0.25f, kFrame);
    EXPECT_NEAR(MenuX(), -87.5f, 1e-3f) << "the first pull goes on; a new one would be there already";
    StepSeconds(0.25f, kFrame);
    EXPECT_FLOAT_EQ(MenuX(), -100);
}

TEST_F(PopupActionTest, AnItemAtItsTargetArrivesAtOnce) {
    // With no distance to cover, one frame has to be enough for both the menu and the arrow.
    Make(200, {100, 0, 0});
    Step(kFrame);
    EXPECT_FLOAT_EQ(MenuX(), 100);
    EXPECT_NEAR(std::fabs(arrow->localEulerAngles().z), 180, 1e-2f) << "the arrow turns at once too";
}

TEST_F(PopupActionTest, ASpeedOfZeroLeavesTheItemWhereItIs) {
    // There are 80 units to go at speed 0, so distance over speed has no usable value. The y axis
    // has no distance at all, where 0 / 0 would give not-a-number, hence the check that it is
    // finite.
    Make(0, {20, 0, 0});
    StepSeconds(1.0f, kFrame);
    EXPECT_FLOAT_EQ(MenuX(), 20);
    EXPECT_TRUE(std::isfinite(menu->localPosition().y));
    EXPECT_TRUE(log().Messages(LogType::Error).empty());
}

TEST_F(PopupActionTest, TheButtonNoLongerTogglesOnceTheComponentIsGone) {
    Make();
    StepSeconds(0.5f, kFrame);
    // The button outlives the popup here. Its listener list must end up empty, or a press would
    // still call into the destroyed component.
    Object::Destroy(popup);
    Step(kFrame);
    button->Press();
    StepSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(MenuX(), 100);
    EXPECT_EQ(button->onClick.size(), 0u);
}
