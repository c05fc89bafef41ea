/*
 * Checks the text view that app::CaptureCanvas makes of the UI: what it lists must be what a
 * person sees, and what it numbers must be what a tap reaches. The fixture builds a one-button
 * menu afresh for each case, the case lays something over it or switches something off, and a
 * frame runs before the view is captured. The second test then taps the points the view gives out
 * and counts the clicks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/canvas_view.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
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
        // Reset first, so that the covers and switches of the case before are gone when the new
        // menu is built.
        testing_support::ResetEverything();
        clicks = 0;
        menu = ui_test::MakeCanvas("Menu", 0);
        Image* image = ui_test::MakeImage("Play", menu->gameObject(), {300, 100});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick += [this] { ++clicks; };
        Text* label =
            ui_test::MakeRect("Label", image->gameObject(), {300, 100})->gameObject()->AddComponent<Text>();
        label->text = "Play";
        // The label lies over the whole button; kept out of the raycasts, it leaves the image
        // below to take the tap.
        label->raycastTarget = false;
    }

    void Tap(Vector2 point) {
        // Press and release get a frame each, so that the event system sees them one after the
        // other.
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

TEST_F(CanvasViewTest, ATextWhollyHiddenByAnOpaqueImageAboveIsLeftOut) {
    // A material that draws the image at 60 %, as the guide's mask does; one whose shader may leave
    // holes anywhere.
    auto faint = [] {
        // The see-through part sits in the material alone; the image's own colour in this case is
        // opaque black.
        auto m = std::make_shared<Material>("Faint");
        m->color({0, 0, 0, 0.6f});
        return m;
    };
    // The program hands the painted colour back unchanged, so this image in fact has no holes. The
    // title must be listed all the same, since a shader of its own could have left some.
    auto holed = [] {
        auto shader = std::make_shared<Shader>("Holed");
        shader->pixelProgram = [](const Material&, const engine::PixelPlace&, Color painted) { return painted; };
        return std::make_shared<Material>(shader);
    };
    struct Case {
        const char* name;
        Vector2 size;
        Color color;
        bool listed;
        std::shared_ptr<Material> material;
    };
    const Case cases[] = {
        {"wholly under an opaque image", {400, 120}, Color::white(), false, nullptr},
        {"half under an opaque image", {400, 30}, Color::white(), true, nullptr},
        {"under a see-through image", {400, 120}, Color{1, 1, 1, 0.5f}, true, nullptr},
        {"under an image its material shows see-through", {400, 120}, Color::black(), true, faint()},
        {"under an image drawn by a shader of its own", {400, 120}, Color::black(), true, holed()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildMenu();
        // The title is 60 high around 400, so it reaches from 370 to 430. A cover 120 high is
        // centred at 430 and spans 370 to 490; one 30 high is centred at 385 and ends at 400, half
        // way up.
        Text* title = ui_test::MakeRect("Title", menu->gameObject(), {300, 60}, {0, 400})
                          ->gameObject()
                          ->AddComponent<Text>();
        title->text = "Welcome";
        // Lower edges aligned: the shorter cover leaves the title's upper half in sight.
        Image* cover = ui_test::MakeImage("Cover", ui_test::MakeCanvas("Banner", 5)->gameObject(), c.size,
                                          {0, 370 + c.size.y / 2});
        cover->color = c.color;
        cover->material = c.material;
        Step();
        EXPECT_EQ(app::CaptureCanvas().text.find("Welcome") != std::string::npos, c.listed);
    }
}

TEST_F(CanvasViewTest, OnlyWhatATapWouldReachIsNumbered) {
    struct Case {
        const char* name;
        std::function<void(Canvas* menu)> arrange;
        std::string view;
    };
    // [1] marks a button a tap reaches, [-] one that is in sight but out of reach, with the reason
    // behind it. A button out of sight has no line at all.
    const Case cases[] = {
        {"nothing in the way", [](Canvas*) {}, "== Menu ==\n[1] Play\n"},
        {"a see-through full-screen image on a higher canvas",
         [](Canvas*) {
             ui_test::MakeImage("Shade", ui_test::MakeCanvas("Blocker", 5)->gameObject(), {750, 1334})
                 ->color = Color{0, 0, 0, 0.5f};
         },
         "== Blocker ==\n(covers the panels below)\n== Menu ==\n[-] Play (covered by Blocker)\n"},
        {"a see-through later image on the same canvas",
         [](Canvas* menu) {
             ui_test::MakeImage("Veil", menu->gameObject(), {750, 1334})->color = Color{0, 0, 0, 0.5f};
         },
         "== Menu ==\n[-] Play (covered by Veil)\n"},
        // Out of sight is out of the view: a person sees the cover, not the button under it.
        {"an opaque full-screen image on a higher canvas",
         [](Canvas*) {
             ui_test::MakeImage("Shade", ui_test::MakeCanvas("Blocker", 5)->gameObject(), {750, 1334});
         },
         "== Blocker ==\n(covers the panels below)\n"},
        {"an opaque later image on the same canvas",
         [](Canvas* menu) {
             // Nothing of the menu is left in sight, so its heading goes too and the view is
             // empty.
             ui_test::MakeImage("Veil", menu->gameObject(), {750, 1334});
         },
         ""},
        {"an opaque image on a higher canvas over all but the right edge of the button",
         [](Canvas*) {
             // The button spans -150 to 150 and the badge -150 to 110, which leaves a strip 40
             // wide on the right. The button's middle is covered, so the tap point has to be found
             // in that strip.
             ui_test::MakeImage("Badge", ui_test::MakeCanvas("Banner", 5)->gameObject(), {260, 100},
                                {-20, 0});
         },
         "== Menu ==\n[1] Play\n"},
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
             // Here -150 to 50 is covered, so the point must lie between 50 and 150.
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
        // A number whose point cannot be reached would leave clicks short; with nothing numbered
        // no tap is made and clicks must still be 0.
        for (const app::ViewTarget& target : view.targets)
            Tap(target.screenPoint);
        EXPECT_EQ(clicks, static_cast<int>(view.targets.size()));
    }
}
