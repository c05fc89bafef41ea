// The screen picture of a small fixed scene against a committed reference (see
// support/reference_image.h for taking a new one).
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/io/application.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "support/reference_image.h"
#include "support/world_fixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::MakeRect;

namespace {

// The committed picture belongs to the exact numbers in BuildScene; changing a size, colour or
// position there calls for a new reference.
const std::string kReference = std::string(WENDRIX_TEST_FIXTURES) + "/render/reference_scene.png";

// Makes an image fill its parent: the anchors go to opposite corners and the size, which then
// counts as a difference from the anchored area, is zero. This replaces the empty size the callers
// pass to MakeImage.
Image* Stretch(Image* image) {
    RectTransform* rt = image->rectTransform();
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    return image;
}

// Puts one example of each drawing feature into a single picture. Children are placed relative to
// their parent, so moving the panel moves nearly everything, and later siblings are drawn over
// earlier ones, which is why the background comes first.
void BuildScene() {
    Screen::SetResolution(240, 160);
    Canvas* canvas = MakeCanvas("Scene");
    Stretch(MakeImage("Background", canvas->gameObject(), {}))->color = Color(0.12f, 0.16f, 0.27f);

    Image* panel = MakeImage("Panel", canvas->gameObject(), {200, 110}, {0, 10});
    panel->sprite = Resources::Load<Sprite>("UI/Common/RoundedRect");
    panel->type = Image::Type::Sliced;
    panel->color = Color(0.91f, 0.93f, 0.96f);

    auto* text =
        MakeRect("Title", panel->gameObject(), {190, 24}, {0, 36})->gameObject()->AddComponent<Text>();
    text->fontSize = 16;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(0.12f, 0.16f, 0.27f);
    // The one line mixes bold, coloured and slanted runs with plain text, so each change of style
    // within a line is drawn.
    text->text = "Hi <b>there</b>, <color=#D03030>red</color> and <i>slant</i>";

    Image* ring = MakeImage("Ring", panel->gameObject(), {50, 50}, {-60, -15});
    ring->sprite = Resources::Load<Sprite>("UI/Common/Circle");
    ring->type = Image::Type::Filled;
    ring->fillAmount(0.6f);
    ring->color = Color(1, 0.78f, 0.34f);

    Image* bar = MakeImage("Bar", panel->gameObject(), {80, 12}, {30, -30});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // Filling sideways to 0.7 shows 56 of the bar's 80 units. The ring above sets no fill method
    // and so uses the default one.
    bar->fillAmount(0.7f);
    bar->color = Color(0.3f, 0.7f, 0.4f);

    GameObject* faded = MakeRect("Faded", panel->gameObject(), {30, 30}, {30, 0})->gameObject();
    // The fade and the turn are set on the parent, while the square has an opaque colour and no
    // rotation of its own, so both must be inherited to show. At 0.6 its red comes to 0.6 * 0.2 +
    // 0.4 * 0.91, about 0.48, over the panel.
    faded->AddComponent<CanvasGroup>()->alpha = 0.6f;
    faded->transform()->localRotation(Quaternion::Euler(0, 0, 30));
    Stretch(MakeImage("Square", faded, {}))->color = Color(0.2f, 0.5f, 0.9f);

    Image* window = MakeImage("Window", panel->gameObject(), {40, 40}, {75, 0});
    window->color = Color(0.23f, 0.29f, 0.42f);
    window->gameObject()->AddComponent<RectMask2D>();
    // At 120 long the stripe exceeds the window's diagonal of about 57, so both ends run out of
    // the window and must be cut off by its mask.
    Image* stripe = MakeImage("Stripe", window->gameObject(), {120, 10});
    stripe->color = Color(1, 1, 1);
    stripe->transform()->localRotation(Quaternion::Euler(0, 0, -35));

    // Earlier in the hierarchy, drawn later for its sorting order.
    Canvas* top = MakeCanvas("Top", 5);
    top->gameObject()->transform()->SetSiblingIndex(0);
    // The badge reaches from 88 to 112 across and 48 to 72 up, over the panel's corner at (100,
    // 65), so a wrong canvas order would hide it.
    MakeImage("Badge", top->gameObject(), {24, 24}, {100, 60})->color = Color(0.85f, 0.2f, 0.2f);
}

}  // namespace

class ReferenceScene : public testing_support::WorldTest {};

TEST_F(ReferenceScene, ThePictureMatchesTheCommittedReference) {
    BuildScene();
    // No frame is stepped in this test, so the canvases are brought up to date by hand before the
    // picture is taken.
    Canvas::ForceUpdateCanvases();
    testing_support::ExpectMatchesReference(CanvasRenderer::Render(), kReference, "reference_scene");
}
