#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/canvas_view.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class CanvasViewTest : public testing_support::WorldTest {
  protected:
    // A fresh world holding a menu canvas with one button in the middle of the screen that counts
    // its clicks.
    void BuildMenu() {
        testing_support::ResetEverything();
        clicks = 0;
        menu = ui_test::MakeCanvas("Menu", 0);
        Image* image = ui_test::MakeImage("Play", menu->gameObject(), {300, 100});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick += [this] { ++clicks; };
        Text* label =
            ui_test::MakeRect("Label", image->gameObject(), {300, 100})->gameObject()->AddComponent<Text>();
        label->text = "Play";
        label->raycastTarget = false;
    }

    void Tap(Vector2 point) {
        Input::SimulateTouchDown(0, point);
        Step();
        Input::SimulateTouchUp(0, point);
        Step();
    }

    Canvas* menu = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(CanvasViewTest, OnlyWhatATapWouldReachIsNumbered) {
    struct Case {
        const char* name;
        std::function<void(Canvas* menu)> arrange;
        std::string view;
    };
    const Case cases[] = {
        {"nothing in the way", [](Canvas*) {}, "== Menu ==\n[1] Play\n"},
        {"a full-screen image on a higher canvas",
         [](Canvas*) {
             ui_test::MakeImage("Shade", ui_test::MakeCanvas("Blocker", 5)->gameObject(), {750, 1334});
         },
         "== Blocker ==\n(covers the panels below)\n== Menu ==\n[-] Play (covered by Blocker)\n"},
        {"a later image on the same canvas",
         [](Canvas* menu) {
             ui_test::MakeImage("Veil", menu->gameObject(), {750, 1334});
         },
         "== Menu ==\n[-] Play (covered by Veil)\n"},
        {"the canvas's raycaster off",
         [](Canvas* menu) { menu->GetComponent<GraphicRaycaster>()->enabled(false); },
         "== Menu ==\n[-] Play (a tap there reaches nothing)\n"},
        {"a canvas group that blocks no raycasts",
         [](Canvas* menu) { menu->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "== Menu ==\n[-] Play (a tap there reaches nothing)\n"},
        {"the event system off", [](Canvas*) { EventSystem::current()->enabled = false; },
         "== Menu ==\n[-] Play (a tap there reaches nothing)\n"},
        {"a higher canvas over the middle and the left of the button",
         [](Canvas*) {
             ui_test::MakeImage("Badge", ui_test::MakeCanvas("Banner", 5)->gameObject(), {200, 100},
                                {-50, 0});
         },
         "== Menu ==\n[1] Play\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildMenu();
        c.arrange(menu);
        Step();
        app::CanvasSnapshot view = app::CaptureCanvas();
        EXPECT_EQ(view.text, c.view);
        // Whatever is numbered, a tap at its point clicks it.
        EventSystem::current()->enabled = true;
        for (const app::ViewTarget& target : view.targets)
            Tap(target.screenPoint);
        EXPECT_EQ(clicks, static_cast<int>(view.targets.size()));
    }
}
