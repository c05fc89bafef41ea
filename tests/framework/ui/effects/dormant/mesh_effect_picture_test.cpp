// The screen picture of mesh effects against a committed reference (see support/reference_image.h
// for taking a new one): a gradient over a sliced sprite, a quad pinned into a trapezoid, and a
// gradient across the lines of a text.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/io/application.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/effects/dormant/gradient.h"
#include "framework/ui/effects/dormant/ui_mesh_modify.h"
#include "support/reference_image.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

const std::string kReference = std::string(WENDRIX_TEST_FIXTURES) + "/render/mesh_effects.png";

void BuildScene() {
    Screen::SetResolution(160, 100);
    Canvas* canvas = ui_test::MakeCanvas("Effects");
    Image* background = ui_test::MakeImage("Background", canvas->gameObject(), {160, 100});
    background->color = Color(0.12f, 0.16f, 0.27f);

    Image* card = ui_test::MakeImage("Card", canvas->gameObject(), {50, 70}, {-50, 0});
    card->sprite = Resources::Load<Sprite>("UI/Common/RoundedRect");
    card->type = Image::Type::Sliced;
    auto* shade = card->gameObject()->AddComponent<Gradient>();
    shade->topColor = {255, 170, 60, 255};
    shade->bottomColor = {60, 90, 230, 255};

    Image* ramp = ui_test::MakeImage("Ramp", canvas->gameObject(), {40, 40}, {5, 0});
    ramp->color = Color(0.3f, 0.8f, 0.45f);
    // Corners from bottom-left round to bottom-right: a trapezoid narrowing upwards.
    ramp->gameObject()->AddComponent<UIMeshModify>()->m_BindPos = {
        {-22, -30, 0}, {-8, 30, 0}, {8, 30, 0}, {22, -30, 0}};

    auto* text = ui_test::MakeRect("Words", canvas->gameObject(), {50, 80}, {52, 0})
                     ->gameObject()
                     ->AddComponent<Text>();
    text->fontSize = 18;
    text->alignment = TextAnchor::MiddleCenter;
    text->text = "<b>Hi</b>\n<b>Yo</b>";
    auto* words = text->gameObject()->AddComponent<Gradient>();
    words->topColor = {255, 255, 255, 255};
    words->bottomColor = {230, 60, 90, 255};
}

}  // namespace

class MeshEffectPicture : public testing_support::WorldTest {};

TEST_F(MeshEffectPicture, ThePictureMatchesTheCommittedReference) {
    BuildScene();
    Canvas::ForceUpdateCanvases();
    testing_support::ExpectMatchesReference(CanvasRenderer::Render(), kReference, "mesh_effects");
}
