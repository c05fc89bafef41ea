// The screen picture of a small fixed scene against a committed reference. When a change to the
// renderer is meant to change the picture, look at the picture the failing run writes and, when it
// is right, run the test once with WENDRIX_UPDATE_REFERENCE=1 to take it as the new reference.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/png_encoder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::MakeRect;

namespace {

const std::string kReference = std::string(WENDRIX_TEST_FIXTURES) + "/render/reference_scene.png";
// Per channel, for every pixel: what a different build's rounding may move.
constexpr int kTolerance = 8;

Image* Stretch(Image* image) {
    RectTransform* rt = image->rectTransform();
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    return image;
}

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
    text->text = "Hi <b>there</b>, <color=#D03030>red</color> and <i>slant</i>";

    Image* ring = MakeImage("Ring", panel->gameObject(), {50, 50}, {-60, -15});
    ring->sprite = Resources::Load<Sprite>("UI/Common/Circle");
    ring->type = Image::Type::Filled;
    ring->fillAmount(0.6f);
    ring->color = Color(1, 0.78f, 0.34f);

    Image* bar = MakeImage("Bar", panel->gameObject(), {80, 12}, {30, -30});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount(0.7f);
    bar->color = Color(0.3f, 0.7f, 0.4f);

    GameObject* faded = MakeRect("Faded", panel->gameObject(), {30, 30}, {30, 0})->gameObject();
    faded->AddComponent<CanvasGroup>()->alpha = 0.6f;
    faded->transform()->localRotation(Quaternion::Euler(0, 0, 30));
    Stretch(MakeImage("Square", faded, {}))->color = Color(0.2f, 0.5f, 0.9f);

    Image* window = MakeImage("Window", panel->gameObject(), {40, 40}, {75, 0});
    window->color = Color(0.23f, 0.29f, 0.42f);
    window->gameObject()->AddComponent<RectMask2D>();
    Image* stripe = MakeImage("Stripe", window->gameObject(), {120, 10});
    stripe->color = Color(1, 1, 1);
    stripe->transform()->localRotation(Quaternion::Euler(0, 0, -35));

    // Earlier in the hierarchy, drawn later for its sorting order.
    Canvas* top = MakeCanvas("Top", 5);
    top->gameObject()->transform()->SetSiblingIndex(0);
    MakeImage("Badge", top->gameObject(), {24, 24}, {100, 60})->color = Color(0.85f, 0.2f, 0.2f);
}

}  // namespace

class ReferenceScene : public testing_support::WorldTest {};

TEST_F(ReferenceScene, ThePictureMatchesTheCommittedReference) {
    BuildScene();
    Canvas::ForceUpdateCanvases();
    RgbaImage picture = CanvasRenderer::Render();
    const char* update = std::getenv("WENDRIX_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(PngEncoder::Write(picture, kReference));
        GTEST_SKIP() << "wrote " << kReference;
    }
    std::optional<std::string> bytes = FileIo::ReadAll(kReference);
    ASSERT_TRUE(bytes) << kReference;
    std::shared_ptr<Texture> reference = Texture::Decode("reference", *bytes);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width(), picture.width());
    ASSERT_EQ(reference->height(), picture.height());
    int worst = 0, off = 0;
    const std::vector<uint8_t>& want = reference->pixels();
    const std::vector<uint8_t>& got = picture.pixels();
    for (size_t i = 0; i < got.size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 4; ++k)
            d = std::max(d, std::abs(static_cast<int>(got[i + k]) - static_cast<int>(want[i + k])));
        worst = std::max(worst, d);
        if (d > kTolerance) ++off;
    }
    if (off > 0) {
        const char* build = std::getenv("WENDRIX_BUILD_DIR");
        std::string actual = std::string(build ? build : ".") + "/reference_scene.actual.png";
        PngEncoder::Write(picture, actual);
        ADD_FAILURE() << off << " pixels differ by more than " << kTolerance << " (at most " << worst
                      << "); the picture drawn is " << actual;
    }
}
