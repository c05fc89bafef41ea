// The expandable menus: which children slide out, where to, for how long, and what a tap while
// they move does.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/menu/dormant/custom_popop_meau.h"
#include "framework/ui/menu/dormant/popup_menu.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

// A button with a label child "Text".
Button* MakeButton(const std::string& name, GameObject* parent, Vector2 size) {
    Image* face = ui_test::MakeImage(name, parent, size);
    auto* button = face->gameObject()->AddComponent<Button>();
    // The label has to exist below the button, since the menu writes a sub-button's caption into
    // the Text it finds among the children.
    UITemplates::StretchedNode("Text", face->gameObject())->gameObject()->AddComponent<Text>();
    return button;
}

// A menu with a controller button, an arrow and three sub-buttons 80 x 60 under "Items", all at
// the controller's centre. The menu's hooks run once the whole tree exists.
template <class Menu>
Menu* MakeMenu(GameObject* canvas, float speed = 200) {
    GameObject* root = GameObject::Instantiate(
        "Menu",
        [speed](GameObject* r) {
            r->AddComponent<RectTransform>();
            Button* controller = MakeButton("Controller", r, {100, 100});
            GameObject* items = UITemplates::StretchedNode("Items", r)->gameObject();
            // The order matters: sub-buttons are taken from the last child backwards, so "Third"
            // is used first and "First" last.
            for (const char* name : {"First", "Second", "Third"})
                MakeButton(name, items, {80, 60});
            // The fields can be filled after the component is added because the menu's hooks wait
            // until this callback has returned. They would otherwise run without a controller
            // button to listen to.
            auto* menu = r->AddComponent<Menu>();
            menu->m_ContextRoot = items->transform();
            menu->m_ControllerButton = controller;
            menu->m_AnimSpeed = speed;
            // Compiled for PopupMenu alone, so a menu type that has no arrow can be built by the
            // same template.
            if constexpr (std::is_same_v<Menu, PopupMenu>)
                menu->m_DirImage = ui_test::MakeImage("Arrow", r, {20, 20});
        },
        canvas);
    return root->GetComponent<Menu>();
}

// Shared helpers for the menu tests. The canvas is made after the base SetUp, since it needs the
// world that creates it. Heights are local to "Items", so 0 is the closed position at the
// controller's centre.
class PopupMenuTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas()->gameObject();
    }
    static GameObject* Child(PopupMenuBase* menu, const char* name) {
        return menu->m_ContextRoot->gameObject()->FindChild(name);
    }
    static float Y(GameObject* go) { return go->transform()->localPosition().y; }
    // Invokes the listeners directly, without going through touch input, so it also works on a
    // sub-button that is hidden because the menu is closed.
    static void Click(Button* button) { button->onClick.Invoke(); }
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(PopupMenuTest, AFreshMenuIsClosedWithEveryChildHidden) {
    PopupMenu* menu = MakeMenu<PopupMenu>(canvas);
    EXPECT_EQ(menu->currentState(), PopupMenuBase::eState::kPull);
    for (const char* name : {"First", "Second", "Third"})
        EXPECT_FALSE(Child(menu, name)->activeSelf()) << name;
}

// The n-th button taken travels 5 + 60 * n, so the buttons stack without overlapping. All move at
// the same speed rather than for the same time, and so the farther one arrives later. A child that
// was given no action stays hidden when the menu opens.
TEST_F(PopupMenuTest, TwoSubButtonsOfThreeStackOutwardFromTheLastChildAndTheFirstStaysHidden) {
    PopupMenu* menu = MakeMenu<PopupMenu>(canvas);
    int a = 0, b = 0;
    ASSERT_TRUE(menu->AddSubButton("Share", [&a] { ++a; }));
    ASSERT_TRUE(menu->AddSubButton("Rank", [&b] { ++b; }));
    GameObject* third = Child(menu, "Third");
    GameObject* second = Child(menu, "Second");
    EXPECT_EQ(third->GetComponentInChildren<Text>(true)->text, "Share");
    EXPECT_EQ(second->GetComponentInChildren<Text>(true)->text, "Rank");

    Click(menu->m_ControllerButton.get());
    EXPECT_EQ(menu->currentState(), PopupMenuBase::eState::kPop);
    EXPECT_TRUE(third->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(Child(menu, "First")->activeSelf());
    // 5 + 60 and 5 + 60 + 60 up, at 200 a second: 0.325 s and 0.625 s.
    StepSeconds(0.4f, 0.025f);
    EXPECT_NEAR(Y(third), 65, 1e-3f);
    EXPECT_LT(Y(second), 125 - 0.5f) << "the farther one arrives later";
    Transform* arrow = menu->m_DirImage->transform();
    EXPECT_GT(std::fabs(arrow->localEulerAngles().z), 1) << "the arrow turns while the buttons move";
    StepSeconds(0.2f, 0.025f);
    EXPECT_LT(Y(second), 125 - 1e-3f) << "still under way just before 0.625 s";
    StepSeconds(0.05f, 0.025f);
    EXPECT_NEAR(Y(second), 125, 1e-3f);
    // The sign is dropped because a half turn may be reported as 180 or -180.
    EXPECT_NEAR(std::fabs(arrow->localEulerAngles().z), 180, 1e-2f);
    EXPECT_EQ(third->transform()->localPosition().x, 0);

    Click(third->GetComponent<Button>());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

// At 200 a second the button is about 40 out after 0.2 s, so the way back takes about 0.2 s as
// well. Its time must come from the distance still to go, not from the full 125, and the button
// may be hidden only on arrival, or it would vanish in mid-slide.
TEST_F(PopupMenuTest, ATapWhileTheButtonsSlideOutBringsThemBackFromWhereTheyAre) {
    PopupMenu* menu = MakeMenu<PopupMenu>(canvas);
    menu->AddSubButton("A", nullptr);
    menu->AddSubButton("B", nullptr);
    Click(menu->m_ControllerButton.get());
    StepSeconds(0.2f, 0.05f);
    GameObject* second = Child(menu, "Second");
    float from = Y(second);
    ASSERT_GT(from, 1);
    Click(menu->m_ControllerButton.get());
    EXPECT_EQ(menu->currentState(), PopupMenuBase::eState::kPull);
    Step(0.05f);
    EXPECT_LT(Y(second), from) << "heading back at once";
    EXPECT_TRUE(second->activeSelf());
    StepSeconds(from / 200 + 0.05f, 0.05f);
    EXPECT_NEAR(Y(second), 0, 1e-3f);
    EXPECT_FALSE(second->activeSelf()) << "hidden once home";
    EXPECT_FALSE(Child(menu, "Third")->activeSelf());
    EXPECT_NEAR(menu->m_DirImage->transform()->localEulerAngles().z, 0, 1e-2f);
}

TEST_F(PopupMenuTest, SubButtonsRunOutTakeTheirNewListenerAloneAndCanBeUsedAgain) {
    PopupMenu* menu = MakeMenu<PopupMenu>(canvas);
    int old = 0, fresh = 0;
    Button* third = Child(menu, "Third")->GetComponent<Button>();
    // Stands for a listener left on the button before the menu hands it out; taking the button has
    // to clear it, or one tap would run both actions.
    third->onClick += [&old] { ++old; };
    EXPECT_EQ(menu->AddCustomSubButton([&fresh] { ++fresh; }), third->transform());
    Click(third);
    EXPECT_EQ(old, 0) << "earlier listeners are removed";
    EXPECT_EQ(fresh, 1);
    // With "Third" already taken, these two use up "Second" and "First". A further request is
    // refused, with false or a null transform depending on the call.
    EXPECT_TRUE(menu->AddSubButton("2", nullptr));
    EXPECT_TRUE(menu->AddSubButton("3", nullptr));
    EXPECT_FALSE(menu->AddSubButton("4", nullptr));
    EXPECT_EQ(menu->AddCustomSubButton(nullptr), nullptr);
    // Handing out starts from the last child again, so "Third" gets the new label. Its former
    // listener goes too, even though nothing replaces it.
    menu->ResetSubButtons();
    EXPECT_TRUE(menu->AddSubButton("again", nullptr));
    EXPECT_EQ(Child(menu, "Third")->GetComponentInChildren<Text>(true)->text, "again");
    Click(third);
    EXPECT_EQ(fresh, 1) << "no listener given: none left";
    menu->controllerButtonText("Menu");
    EXPECT_EQ(menu->m_ControllerButton->GetComponentInChildren<Text>(true)->text, "Menu");
}

// No AddSubButton call is needed here: all three children count as buttons from the start. The
// distances are 4 + 60 * n, and the farthest, 184, takes 0.92 s at 200 a second, within the one
// second stepped.
TEST_F(PopupMenuTest, TheCustomMenuUsesEveryChildFromAFirstOffsetOfFour) {
    CustomPopopMeau* menu = MakeMenu<CustomPopopMeau>(canvas);
    EXPECT_EQ(menu->buttonCount(), 3);
    StepSeconds(0.1f);
    Click(menu->m_ControllerButton.get());
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(Child(menu, "Third")), 64, 1e-3f);
    EXPECT_NEAR(Y(Child(menu, "Second")), 124, 1e-3f);
    EXPECT_NEAR(Y(Child(menu, "First")), 184, 1e-3f);
    EXPECT_TRUE(Child(menu, "First")->activeSelf());
}

// Distance divided by a speed of 0 gives no finite duration, so the buttons must be put straight
// at their targets, 65 here, and the arrow's angle must stay a finite number.
TEST_F(PopupMenuTest, AMenuWithoutSpeedMovesAtOnce) {
    PopupMenu* menu = MakeMenu<PopupMenu>(canvas, 0);
    menu->AddSubButton("A", nullptr);
    menu->Pop(true);
    Step();
    EXPECT_NEAR(Y(Child(menu, "Third")), 65, 1e-3f);
    EXPECT_TRUE(std::isfinite(menu->m_DirImage->transform()->localEulerAngles().z));
}

TEST_F(PopupMenuTest, ADestroyedMenuLeavesNothingOnItsControllerButton) {
    PopupMenu* menu = MakeMenu<PopupMenu>(canvas);
    Button* controller = menu->m_ControllerButton.get();
    EXPECT_EQ(controller->onClick.size(), 1u);
    // Destroys the menu component and not its object, so the controller button outlives it. The
    // removal takes effect during the next frame, hence the step. A listener left behind would
    // call into a menu that no longer exists.
    Object::Destroy(menu);
    Step();
    EXPECT_EQ(controller->onClick.size(), 0u);
}
