/*
 * Renders scenes of canvases, text and sprites to an image in memory and checks single pixels or
 * the columns that carry ink. Test points are given relative to the canvas centre, turned into
 * screen points, then flipped into the picture's rows, which count from the top. One test compares
 * the picture with the event system's hits, so that drawing order and tap order cannot drift
 * apart. Others cover fades, masks, fills, slicing, text and world sprites under the canvases. PNG
 * encoding and the sprite border stored in a text chunk are checked by round trips and malformed
 * input.
 */
#include "engine/render/canvas_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/assets/resources.h"
#include "engine/assets/sprite_file.h"
#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/png_encoder.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::MakeRect;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// Blending and rounding may shift a channel slightly, since half of 255 is no whole number, so
// colours are compared channel by channel with some slack. The channels widen to int before the
// subtraction, so 1 - 3 gives -2 and does not wrap.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

Color32 ToBytes(Color c) {
    // Expects channels from 0 to 1, as nothing is clamped before the cast; 0.5 becomes 128. The
    // alpha is fixed at 255 because the result is compared with a finished, opaque picture.
    auto b = [](float v) { return static_cast<unsigned char>(std::lround(v * 255)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

class CanvasRendererTest : public testing_support::WorldTest {
  protected:
    // The picture's pixel at a screen point (origin at the bottom left).
    static Color32 PixelAt(const RgbaImage& picture, Vector2 screenPoint) {
        // On a screen 1334 high, y = 0 is row 1333 and y = 1333 is row 0.
        return picture.At(static_cast<int>(screenPoint.x),
                          Screen::height() - 1 - static_cast<int>(screenPoint.y));
    }
    // The graphics a tap at the point reaches, topmost first.
    static std::vector<GameObject*> Hits(Vector2 screenPoint) {
        PointerEventData data;
        data.position = screenPoint;
        std::vector<RaycastResult> hits;
        // The results are copied in the order they come, so that order is what the drawing test
        // relies on.
        EventSystem::current()->RaycastAll(data, hits);
        std::vector<GameObject*> out;
        for (auto& h : hits)
            out.push_back(h.gameObject.get());
        return out;
    }
    // The first and last columns of rows [y0, y1) (from the top) where the picture is not black.
    static std::pair<int, int> InkSpan(const RgbaImage& picture, int y0, int y1) {
        // These start values leave the first above the last when no ink is found, which is how
        // callers recognise an empty band.
        int lo = picture.width(), hi = -1;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // The wider tolerance of 8 keeps the faintest edge pixels from counting as ink.
                if (!Near(picture.At(x, y), kBlack, 8)) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        return {lo, hi};
    }
};

}  // namespace

TEST_F(CanvasRendererTest, WhatIsDrawnOnTopIsWhatATapReachesFirst) {
    // Nested canvases with and without their own sorting, root canvases at one order and at a
    // higher one, a child above its parent.
    struct Part {
        const char* name;
        const char* parent;  // nullptr: a root
        enum { Graphic, Canvas, InlineCanvas } kind;
        int sortingOrder;
    };
    // A parent must stand above its children in this table, since the loop looks it up by name
    // among the objects already made and at() throws if it is absent.
    const Part parts[] = {
        {"A", nullptr, Part::Canvas, 0},        {"a1", "A", Part::Graphic, 0},
        {"Nested", "A", Part::Canvas, 20},      {"n1", "Nested", Part::Graphic, 0},
        {"Inline", "A", Part::InlineCanvas, 0}, {"m1", "Inline", Part::Graphic, 0},
        {"a2", "A", Part::Graphic, 0},          {"B", nullptr, Part::Canvas, 10},
        {"b1", "B", Part::Graphic, 0},          {"C", nullptr, Part::Canvas, 0},
        {"c1", "C", Part::Graphic, 0},          {"c2", "c1", Part::Graphic, 0},
    };
    std::map<std::string, GameObject*> made;
    for (const Part& p : parts) {
        GameObject* parent = p.parent ? made.at(p.parent) : nullptr;
        if (p.kind == Part::Graphic) {
            made[p.name] = MakeImage(p.name, parent, {200, 200})->gameObject();
            continue;
        }
        Canvas* c = MakeCanvas(p.name, p.sortingOrder, parent);
        // A nested canvas without its own sorting draws in its parent's order, where it stands.
        if (p.kind == Part::InlineCanvas) c->overrideSorting = false;
        made[p.name] = c->gameObject();
    }

    // One colour for each of the seven graphics. They differ by a full channel, so the tolerance
    // can't mistake one for another.
    const Color colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    std::map<GameObject*, Color> colourOf;
    Vector2 centre = ui_test::Screen({0, 0});
    // The expected order isn't written down: the tap order hands out the colours, and the picture
    // then has to agree with it.
    std::vector<GameObject*> stack = Hits(centre);
    // Must stop the test on a mismatch, because the position in the stack indexes the seven
    // colours.
    ASSERT_EQ(stack.size(), 7u);
    for (size_t i = 0; i < stack.size(); ++i) {
        stack[i]->GetComponent<Image>()->color = colours[i];
        colourOf[stack[i]] = colours[i];
    }
    // Take away the top one at a time: the picture always shows what a tap would reach.
    for (std::vector<GameObject*> hits = Hits(centre); !hits.empty(); hits = Hits(centre)) {
        SCOPED_TRACE(hits.front()->name());
        Color32 shown = PixelAt(CanvasRenderer::Render(), centre);
        EXPECT_TRUE(Near(shown, ToBytes(colourOf[hits.front()]))) << Describe(shown);
        // Each pass hides the graphic just checked and asks again, so the next one down is
        // compared both as the top hit and as the visible colour.
        hits.front()->SetActive(false);
    }
    EXPECT_EQ(PixelAt(CanvasRenderer::Render(), centre), kBlack) << "nothing left: the black screen";
}

TEST_F(CanvasRendererTest, GroupsFadeTintsMultiplyAndMasksClip) {
    Canvas* canvas = MakeCanvas();
    GameObject* faded = MakeRect("Faded", canvas->gameObject(), {100, 100}, {-200, 0})->gameObject();
    // The group sits on an object without a graphic, so its alpha can only show through the child:
    // white at half over black gives 128.
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("White", faded, {100, 100});

    Image* tinted = MakeImage("Tinted", canvas->gameObject(), {100, 100}, {0, 0});
    tinted->color = Color(1, 0.5f, 1, 1);
    tinted->material = std::make_shared<Material>("Tint");
    // The image's colour and the material's multiply: (1, 0.5, 1) by (0.5, 1, 1) is (0.5, 0.5, 1),
    // or 128, 128, 255 in bytes.
    tinted->material->color(Color(0.5f, 1, 1, 1));

    Image* window = MakeImage("Window", canvas->gameObject(), {100, 100}, {200, 0});
    window->color = Color(0, 0, 1, 1);
    window->gameObject()->AddComponent<RectMask2D>();
    // The child spans x 50 to 350 and y -25 to 25, the window x 150 to 250. So (200, 0) is red,
    // (200, 40) lies above the child and shows the blue window, and (270, 0) is on the child but
    // outside the window.
    Image* inside = MakeImage("Wide", window->gameObject(), {300, 50});
    inside->color = Color(1, 0, 0, 1);

    Image* hiddenMask = MakeImage("HiddenMask", canvas->gameObject(), {100, 100}, {0, 300});
    // The image would be white by itself, so black at its centre shows that the mask suppressed
    // it.
    hiddenMask->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;

    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_TRUE(Near(PixelAt(picture, ui_test::Screen({-200, 0})), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(picture, ui_test::Screen({0, 0})), {128, 128, 255, 255}))
        << Describe(PixelAt(picture, ui_test::Screen({0, 0})));
    EXPECT_TRUE(Near(PixelAt(picture, ui_test::Screen({200, 0})), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(picture, ui_test::Screen({200, 40})), {0, 0, 255, 255})) << "the mask shows";
    EXPECT_EQ(PixelAt(picture, ui_test::Screen({270, 0})), kBlack) << "clipped outside the mask";
    EXPECT_EQ(PixelAt(picture, ui_test::Screen({0, 300})), kBlack) << "a mask that hides its graphic";
}

TEST_F(CanvasRendererTest, FilledImagesShowTheirFilledPartOnly) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // Points relative to the image's centre (a 200 x 200 square) that show, and that do not.
        Vector2 shows, hides;
    };
    // The square reaches 100 from its centre. A vertical quarter from the bottom covers y -100 to
    // -50, so -80 shows and -20 does not. Half of the 90 degree fill stops at the diagonal: (-90,
    // 50) is 10 across and 150 up from the corner and shows, while (50, -90) is 150 across and 10
    // up and does not.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.5f, {-50, 0}, {50, 0}},
        {Image::FillMethod::Horizontal, 1, true, 0.5f, {50, 0}, {-50, 0}},
        {Image::FillMethod::Vertical, 0, true, 0.25f, {0, -80}, {0, -20}},
        {Image::FillMethod::Vertical, 1, true, 0.25f, {0, 80}, {0, 20}},
        // From the bottom, clockwise: the lower left quarter first.
        {Image::FillMethod::Radial360, 0, true, 0.25f, {-50, -50}, {50, -50}},
        {Image::FillMethod::Radial360, 0, false, 0.25f, {50, -50}, {-50, -50}},
        {Image::FillMethod::Radial360, 2, true, 0.5f, {50, 50}, {-50, 50}},
        // From the bottom middle, clockwise: over the left first.
        {Image::FillMethod::Radial180, 0, true, 0.5f, {-50, 10}, {50, 10}},
        // From the lower left corner, clockwise: from its left edge.
        {Image::FillMethod::Radial90, 0, true, 0.5f, {-90, 50}, {50, -90}},
    };
    for (const Case& c : cases) {
        // Packs the case into one number: the last digit is 1 for clockwise and the digit before
        // it is the origin.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + (c.clockwise ? 1 : 0));
        // Each case needs an empty world, as a white image left from the one before could cover
        // the point that must be black.
        testing_support::ResetEverything();
        Image* image = MakeImage("Fill", MakeCanvas()->gameObject(), {200, 200});
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount(c.amount);
        RgbaImage picture = CanvasRenderer::Render();
        EXPECT_EQ(PixelAt(picture, ui_test::Screen(c.shows)), (Color32{255, 255, 255, 255}));
        EXPECT_EQ(PixelAt(picture, ui_test::Screen(c.hides)), kBlack);
    }
}

TEST_F(CanvasRendererTest, ASlicedSpriteFromThePackageKeepsItsCorners) {
    auto sprite = Resources::Load<Sprite>("UI/Common/RoundedRect");
    ASSERT_TRUE(sprite);
    // Borders of 36 on a texture 96 wide leave a middle strip of 24 to stretch.
    EXPECT_EQ(sprite->border(), (Vector4{36, 36, 36, 36})) << "named in the file";
    ASSERT_EQ(sprite->texture()->width(), 96);

    Canvas* canvas = MakeCanvas();
    Image* plate = MakeImage("Plate", canvas->gameObject(), {300, 100});
    plate->sprite = sprite;
    // 34 pixels in from the left and 2 up from the bottom: past a 32-pixel corner, inside a stretched one.
    Vector2 nearCorner = ui_test::Screen({-150 + 34, -50 + 2});
    // Sliced, the corner keeps its own size, so a point 34 pixels in is already past the curve.
    // Simple stretches the sprite by 300 / 96, which makes the 32-pixel corner about 100 pixels
    // wide and leaves the same point outside it.
    plate->type = Image::Type::Sliced;
    EXPECT_EQ(PixelAt(CanvasRenderer::Render(), nearCorner), (Color32{255, 255, 255, 255}));
    plate->type = Image::Type::Simple;
    EXPECT_EQ(PixelAt(CanvasRenderer::Render(), nearCorner), kBlack);
    EXPECT_EQ(PixelAt(CanvasRenderer::Render(), ui_test::Screen({-149, -49})), kBlack) << "the round corner";
}

TEST_F(CanvasRendererTest, TextIsDrawnWithinItsMeasuredBoxAndOnlyAsFarAsRevealed) {
    Canvas* canvas = MakeCanvas();
    // Centred on a screen 750 wide, the box begins at 375 - 150 = 225, and fifteen letters of 20
    // pixels fill its 300 exactly.
    RectTransform* box = MakeRect("Box", canvas->gameObject(), {300, 60});
    auto* text = box->gameObject()->AddComponent<Text>();
    text->fontSize = 40;
    // Fifteen wide letters: the font draws them wider than their measured 20 pixels each.
    text->text = "<b>WWWWWWWWWWWWWWW</b>";
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    text->alignment = TextAnchor::MiddleLeft;
    // Picture rows, counted from the top: the 60 rows of the box round the middle of the screen.
    int top = Screen::height() / 2 - 30, bottom = Screen::height() / 2 + 30;
    auto [lo, hi] = InkSpan(CanvasRenderer::Render(), top, bottom);
    EXPECT_GE(lo, 375 - 150);
    EXPECT_LE(hi, 375 - 150 + 15 * 20) << "within the measured width";
    // The ink must end within the last letter's 20 pixels, between 505 and 525, so text squeezed
    // too far fails as well.
    EXPECT_GT(hi, 375 - 150 + 15 * 20 - 20) << "and filling it";
    // The two names hold the first and last inked column of the band over the box, not heights;
    // last before first means no ink.
    auto [above, below] = InkSpan(CanvasRenderer::Render(), 0, top);
    EXPECT_LT(below, above) << "nothing above the line";

    // Five letters may reach 225 + 100 = 325. The left edge must not move, so that text doesn't
    // shift while it is being revealed.
    text->maxVisibleCharacters = 5;
    auto [lo5, hi5] = InkSpan(CanvasRenderer::Render(), top, bottom);
    EXPECT_EQ(lo5, lo) << "the revealed part stays where it was";
    EXPECT_LE(hi5, 375 - 150 + 5 * 20);
    text->maxVisibleCharacters = 0;
    auto [lo0, hi0] = InkSpan(CanvasRenderer::Render(), top, bottom);
    EXPECT_LT(hi0, lo0) << "nothing revealed, nothing drawn";
}

TEST_F(CanvasRendererTest, ThePictureIsTheScreenAtTheAskedScale) {
    RgbaImage full = CanvasRenderer::Render();
    EXPECT_EQ(full.width(), 750);
    EXPECT_EQ(full.height(), 1334);
    // The square's centre is at x = 375 - 300 = 75 and it spans 25 to 125. At half scale that is
    // 12.5 to 62.5, so column 37 is inside and column 10 outside.
    MakeImage("Square", MakeCanvas()->gameObject(), {100, 100}, {-300, 0});
    RgbaImage half = CanvasRenderer::Render(0.5f);
    EXPECT_EQ(half.width(), 375);
    EXPECT_EQ(half.height(), 667);
    EXPECT_EQ(half.At(37, 333), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(half.At(10, 333), kBlack);
}

TEST(PngEncoder, APictureComesBackPixelForPixelWithItsTextChunks) {
    RgbaImage picture(3, 2);
    picture.Set(0, 0, {255, 0, 0, 255});
    // A partly transparent pixel, so the round trip also shows that alpha survives and the colour
    // isn't multiplied by it.
    picture.Set(2, 1, {10, 20, 30, 40});
    std::optional<std::string> png =
        PngEncoder::Encode(picture, {{std::string(SpriteFile::kBorderKey), "1 2 3 4"}});
    ASSERT_TRUE(png);
    auto decoded = Texture::Decode("back", *png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixels(), picture.pixels());
    EXPECT_EQ(SpriteFile::ReadBorder(*png), (Vector4{1, 2, 3, 4}));
    // A picture without pixels gives no result rather than an empty file.
    EXPECT_FALSE(PngEncoder::Encode(RgbaImage()));
}

TEST(SpriteFile, ABorderIsReadOnlyFromAWellFormedChunk) {
    RgbaImage one(1, 1);
    struct Case {
        const char* text;
        std::optional<Vector4> border;
    };
    // A border is four numbers, none negative; one too few, one too many or a word yields nothing
    // instead of a partly filled value.
    const Case cases[] = {
        {"36 36 36 36", Vector4{36, 36, 36, 36}},
        {"1 2 3", std::nullopt},
        {"1 2 3 4 5", std::nullopt},
        {"-1 0 0 0", std::nullopt},
        {"a b c d", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The encoder writes the text as it is given, which lets the malformed borders reach the
        // reader.
        std::string png = *PngEncoder::Encode(one, {{std::string(SpriteFile::kBorderKey), c.text}});
        EXPECT_EQ(SpriteFile::ReadBorder(png), c.border);
    }
    std::string png = *PngEncoder::Encode(one, {{std::string(SpriteFile::kBorderKey), "1 1 1 1"}});
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes end within the length
    // and type of the next chunk.
    EXPECT_EQ(SpriteFile::ReadBorder(png.substr(0, 40)), std::nullopt) << "cut short";
    EXPECT_EQ(SpriteFile::ReadBorder(*PngEncoder::Encode(one)), std::nullopt) << "no chunk";
    EXPECT_EQ(SpriteFile::ReadBorder("not a png at all"), std::nullopt);
    EXPECT_EQ(SpriteFile::Make("bad", "not a png at all"), nullptr);
}

namespace {

// A square sprite of one colour, one world unit wide at 100 pixels a unit.
std::shared_ptr<Sprite> Plain(const std::string& name, Color32 c) {
    constexpr int pixels = 100;
    // Four bytes a pixel, 100 x 100 x 4 = 40000 in all, which must match the size given to the
    // texture. The buffer is then moved into it, not copied.
    std::vector<uint8_t> rgba;
    for (int i = 0; i < pixels * pixels; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    auto texture = std::make_shared<Texture>(name, pixels, pixels, std::move(rgba));
    return std::make_shared<Sprite>(name, texture,
                                    Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels)));
}

SpriteRenderer* WorldSprite(const std::string& name, Vector3 position, Color32 c, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->position(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Plain(name, c);
    r->sortingOrder = order;
    return r;
}

TEST_F(CanvasRendererTest, TheCamerasViewOfTheWorldLiesUnderTheCanvases) {
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->position({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    // Four units wide at depth 15, it reaches well past the near sprite at depth 10. Both have
    // sorting order 0, so the distance from the camera has to decide.
    WorldSprite("far", {0, 0, 5}, {0, 0, 255, 255})->transform()->localScale({4, 4, 1});
    WorldSprite("near", {0, 0, 0}, {255, 0, 0, 255});
    SpriteRenderer* aside = WorldSprite("aside", {3, 0, 0}, {0, 255, 0, 255});
    const Vector2 middle = camera->WorldToScreenPoint({0, 0, 0});
    const Vector2 right = camera->WorldToScreenPoint({3, 0, 0});
    // The near sprite ends at x = 0.5, so 0.45 and 0.55 fall on either side of its edge.
    const Vector2 edgeOfNear = camera->WorldToScreenPoint({0.45f, 0, 0});
    const Vector2 pastNear = camera->WorldToScreenPoint({0.55f, 0, 0});
    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_TRUE(Near(PixelAt(picture, middle), {255, 0, 0, 255})) << "the nearer sprite covers the farther";
    EXPECT_TRUE(Near(PixelAt(picture, right), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(picture, edgeOfNear), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(picture, pastNear), {0, 0, 255, 255}))
        << "a sprite is one unit wide, and the far one shows round the near one";

    aside->gameObject()->layer = 3;
    // Clears the bit of layer 3 and leaves the others set. Nothing else lies behind the sprite at
    // x = 3: at depth 15 that line of sight is at 4.5, beyond the far sprite's edge at 2.
    camera->cullingMask = ~(1 << 3);
    // Ten units behind the camera, which stands at z = -10 and looks along +z.
    WorldSprite("behind", {0, 0, -20}, {255, 255, 255, 255});
    MakeCanvas();
    MakeImage("Over", GameObject::Find("Canvas"), {100, 100}, {0, 0})->color = Color(1, 1, 0);
    picture = CanvasRenderer::Render();
    EXPECT_EQ(PixelAt(picture, right), kBlack) << "a layer the camera does not show is left out";
    EXPECT_TRUE(Near(PixelAt(picture, ui_test::Screen({0, 0})), {255, 255, 0, 255}));

    // A sprite drawn with a shader that has a pixel program shows what the program makes of it.
    auto shader = std::make_shared<Shader>("Swap");
    // Moves blue into red and takes blue from the material's value. The far sprite's (0, 0, 1)
    // becomes (1, 0, 1) with the value set to 1, so the result depends on both the sprite's colour
    // and the material.
    shader->pixelProgram = [](const Material& m, const PixelPlace&, Color c) {
        return Color(c.b, c.g, m.GetFloat("_r"), c.a);
    };
    auto swap = std::make_shared<Material>(shader);
    swap->SetFloat("_r", 1);
    GameObject::Find("far")->GetComponent<SpriteRenderer>()->material = swap;
    EXPECT_TRUE(Near(PixelAt(CanvasRenderer::Render(), pastNear), {255, 0, 255, 255}));
}

}  // namespace
