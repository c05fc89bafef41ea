/*
 * Checks that a raycast on an image can depend on the alpha of the sprite pixel under the pointer.
 * Each test casts at points given from the screen's centre, where the image lies, before and after
 * changing the threshold or the sprite.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::Screen;

namespace {

class ImageHitTest : public WorldTest {
  protected:
    // A 200 x 100 image of a 2 x 1 sprite whose left pixel has alpha 25 and right pixel alpha 26.
    Image* MakeShapedImage() {
        Canvas* canvas = MakeCanvas();
        Image* image = MakeImage("Shape", canvas->gameObject(), {200, 100});
        auto texture =
            std::make_shared<Texture>("shape", 2, 1, std::vector<uint8_t>{9, 9, 9, 25, 9, 9, 9, 26});
        // The sprite stretches over the image, so each pixel covers 100 units of its width, and
        // the points at -50 and 50 fall in the middle of the left and the right pixel.
        image->sprite = std::make_shared<Sprite>("shape", texture, Rect(0, 0, 2, 1));
        return image;
    }
    static bool Hits(Image* image, Vector2 fromCenter) {
        std::vector<RaycastResult> hits;
        GraphicRaycaster::RaycastAll(Screen(fromCenter), hits);
        for (const RaycastResult& r : hits) {
            if (r.gameObject == image->gameObject()) return true;
        }
        return false;
    }
};

TEST_F(ImageHitTest, WithAThresholdOnlyPixelsOpaqueEnoughAreHit) {
    Image* image = MakeShapedImage();
    EXPECT_TRUE(Hits(image, {-50, 0}));
    image->alphaHitTestMinimumThreshold = 0.1f;
    EXPECT_FALSE(Hits(image, {-50, 0}));  // alpha 25 / 255 = 0.098
    EXPECT_TRUE(Hits(image, {50, 0}));    // alpha 26 / 255 = 0.102
    // Alpha ends at 1, so a threshold above it lets no pixel of this sprite be hit.
    image->alphaHitTestMinimumThreshold = 1.5f;
    EXPECT_FALSE(Hits(image, {50, 0}));
}

TEST_F(ImageHitTest, ASpriteWithoutPixelsCountsAsOpaque) {
    Image* image = MakeShapedImage();
    // The same point and threshold missed the shaped sprite, so the hit comes from there being no
    // pixels to read.
    image->sprite = Sprite::Create("plain", 2, 1);
    image->alphaHitTestMinimumThreshold = 0.1f;
    EXPECT_TRUE(Hits(image, {-50, 0}));
}

}  // namespace
