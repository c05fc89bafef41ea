/*
 * Checks how attachments get new pictures, either one at a time as a clone for a given sprite or a
 * whole skin at once, redrawn onto a single atlas. The helpers make one-colour textures and
 * sprites that cover a whole texture at 100 pixels per unit, so sizes, offsets and pixels can be
 * worked out by hand. Repacked attachments with a picture share one texture and one material,
 * while those without a picture are carried over or dropped.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

class SkinRepackTest : public WorldTest {};

// A texture of one colour.
std::shared_ptr<Texture> Solid(const std::string& name, int w, int h, Color32 c) {
    std::vector<uint8_t> rgba;
    // Four bytes a pixel in the order r, g, b, a, so the data ends up w * h * 4 bytes long.
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return std::make_shared<Texture>(name, w, h, std::move(rgba));
}

std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f}) {
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<Sprite>(texture->name(), texture, whole, pivot, 100.0f);
}

TEST_F(SkinRepackTest, ARemappedCloneShowsTheSpriteWithItsOwnMaterial) {
    auto source = std::make_shared<Material>("Skeleton");
    source->SetFloat("_Cutoff", 0.25f);
    auto food = SpriteOf(Solid("food", 40, 20, {200, 100, 50, 128}), {0, 1});
    auto mesh = std::make_shared<Attachment>("m_food_1", nullptr, Attachment::Kind::Mesh);
    auto clone = mesh->GetRemappedClone(food, {.sourceMaterial = source});
    EXPECT_EQ(clone->name(), "m_food_1");
    EXPECT_EQ(clone->sprite(), food);
    EXPECT_EQ(clone->linkedParent(), mesh);
    // 40 x 20 pixels at 100 pixels per unit.
    EXPECT_FLOAT_EQ(clone->regionSize().x, 0.4f);
    EXPECT_FLOAT_EQ(clone->regionSize().y, 0.2f);
    // The pivot (0, 1) less the centre (0.5, 0.5).
    EXPECT_EQ(clone->uvShift(), Vector2(-0.5f, 0.5f));
    // The clone's material shows another texture, so it has to be a copy: writing to the source
    // would change whatever else uses it. Other settings, such as _Cutoff, come along.
    ASSERT_NE(clone->material(), source);
    EXPECT_FLOAT_EQ(clone->material()->GetFloat("_Cutoff"), 0.25f);
    // Alpha 128 of 255 is about a half, so 200, 100, 50 become 100, 50, 25 while alpha stays as it
    // is.
    EXPECT_TRUE(clone->premultipliedAlpha());
    // Premultiplied: each colour times its alpha.
    EXPECT_EQ(clone->material()->mainTexture()->GetPixel32(0, 0), (Color32{100, 50, 25, 128}));

    // Without premultiplying, no pixels change and the sprite's own texture is used directly;
    // without linking, the clone has no parent.
    auto straight = mesh->GetRemappedClone(
        food, {.sourceMaterial = source, .premultiplyAlpha = false, .cloneMeshAsLinked = false});
    EXPECT_EQ(straight->material()->mainTexture(), food->texture());
    EXPECT_EQ(straight->linkedParent(), nullptr);
}

TEST_F(SkinRepackTest, RepackingPutsEachPictureOnceOnOneAtlasWithPadding) {
    auto red = SpriteOf(Solid("red", 4, 4, {255, 0, 0, 255}));
    auto blue = SpriteOf(Solid("blue", 2, 4, {0, 0, 255, 255}));
    Skin skin("custom");
    skin.SetAttachment(0, "a", std::make_shared<Attachment>("a", red));
    skin.SetAttachment(1, "b", std::make_shared<Attachment>("b", blue));
    // The same sprite as in slot 0, so it must take up room on the atlas once, not twice.
    skin.SetAttachment(2, "c", std::make_shared<Attachment>("c", red));
    // No sprite here, so there is nothing to pack.
    auto box = std::make_shared<Attachment>("bounds");
    skin.SetAttachment(3, "bounds", box);
    auto source = std::make_shared<Material>("Skeleton");

    Skin::Repacked packed = skin.GetRepackedSkin("repacked skin", source);
    ASSERT_NE(packed.texture, nullptr);
    EXPECT_EQ(packed.texture->name(), "repacked skin");
    // Red's 4 columns, 2 of padding and blue's 2 make 8. Blue therefore starts at x = 6, and
    // column 5 is in the gap.
    EXPECT_EQ(packed.texture->width(), 4 + 2 + 2);
    EXPECT_EQ(packed.texture->height(), 4);
    EXPECT_EQ(packed.texture->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(packed.texture->GetPixel32(5, 0).a, 0);  // the padding
    EXPECT_EQ(packed.texture->GetPixel32(7, 3), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(packed.material->mainTexture(), packed.texture);
    EXPECT_EQ(packed.skin->name(), "repacked skin");
    EXPECT_EQ(packed.skin->size(), 4u);
    auto a = packed.skin->GetAttachment(0, "a"), c = packed.skin->GetAttachment(2, "c");
    // Equal pointers: both slots hold one new sprite, not two alike.
    EXPECT_EQ(a->sprite(), c->sprite());
    EXPECT_EQ(a->sprite()->texture(), packed.texture);
    EXPECT_EQ(a->material(), packed.material);
    EXPECT_EQ(packed.skin->GetAttachment(1, "b")->sprite()->rect(), Rect(6, 0, 2, 4));
    // The very same object, not a copy.
    EXPECT_EQ(packed.skin->GetAttachment(3, "bounds"), box);

    // Leaving out "bounds" makes three of the four.
    EXPECT_EQ(skin.GetRepackedSkin("x", source, {.useOriginalNonrenderables = false}).skin->size(), 3u);
}

TEST_F(SkinRepackTest, PicturesLargerThanTheAtlasShrinkTogether) {
    auto big = SpriteOf(Solid("big", 60, 30, {0, 255, 0, 255}));
    Skin skin("custom");
    skin.SetAttachment(0, "a", std::make_shared<Attachment>("a", big));
    // Neither side may pass 32, and the picture is 60 wide.
    Skin::Repacked packed = skin.GetRepackedSkin("r", nullptr, {.maxAtlasSize = 32});
    EXPECT_LE(packed.texture->width(), 32);
    auto sprite = packed.skin->GetAttachment(0, "a")->sprite();
    // The scale is one half, not 32 / 60, which would give 32 x 16. For the width to stay 60 / 100
    // = 0.6 units, the pixels per unit must drop from 100 to 50 too.
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 30, 15));
    // The picture keeps its size in the world.
    EXPECT_FLOAT_EQ(sprite->rect().width / sprite->pixelsPerUnit(), 0.6f);
}

}  // namespace
