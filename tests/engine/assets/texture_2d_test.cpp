// Texture2D's reads of rendered pixels: which pixels of the source a rectangle takes and where they
// land in the texture.
#include "engine/assets/texture_2d.h"

#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// Both sizes stay below 256, so a coordinate fits a colour channel and no two source pixels share
// a colour. A pixel that lands in the wrong place therefore shows up as a wrong colour.
constexpr int kSourceWidth = 40, kSourceHeight = 30;
constexpr Color32 kWhite{255, 255, 255, 255};

// The colour of the source pixel at column x, row y from the bottom: its own coordinates.
Color32 Coordinates(int x, int y) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
}

class Texture2DTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        source = std::make_shared<RenderTexture>(kSourceWidth, kSourceHeight, 0, RenderTextureFormat::ARGB32);
        RgbaImage picture(kSourceWidth, kSourceHeight);
        // Coordinates counts rows from the bottom while the picture is filled from the top, so y =
        // 0 goes to picture row 29.
        for (int y = 0; y < kSourceHeight; ++y)
            for (int x = 0; x < kSourceWidth; ++x)
                picture.Set(x, kSourceHeight - 1 - y, Coordinates(x, y));
        source->StorePicture(picture);
        // ReadPixels is given no source; it reads the active render texture, so this has to be set
        // before a test calls it.
        RenderTexture::active(source);
    }
    std::shared_ptr<RenderTexture> source;
};

// The rectangles hang over the left, the bottom, the top right corner and all sides at once. The
// last two also shift the destination, once inwards and once to a negative column.
TEST_F(Texture2DTest, ARectanglePartlyOutsideTheSourceKeepsEveryPixelItReadsInPlace) {
    const struct {
        Rect rect;
        int destX, destY;
    } cases[] = {
        {{0, 0, 10, 8}, 0, 0},    {{-5, 0, 10, 8}, 0, 0},  {{0, -4, 10, 8}, 0, 0},
        {{-5, -4, 10, 8}, 0, 0},  {{35, 26, 10, 8}, 0, 0}, {{-5, -4, 50, 40}, 0, 0},
        {{-5, -4, 10, 8}, 2, 1},  {{3, 2, 10, 8}, -2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rect " << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                                          << c.rect.height << " to " << c.destX << "," << c.destY);
        const int width = static_cast<int>(c.rect.width), height = static_cast<int>(c.rect.height);
        Texture2D texture(width, height, TextureFormat::RGBA32, false);
        texture.ReadPixels(c.rect, c.destX, c.destY);
        int wrong = 0;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // The source pixel the rectangle puts here, if it read one.
                const int x = column - c.destX + static_cast<int>(c.rect.x);
                // For the rectangle -5,-4 10x8 read to 2,1, column 7 and row 5 give x = 7 - 2 - 5
                // = 0 and y = 5 - 1 - 4 = 0, the source's bottom left pixel. Column 6 gives x =
                // -1, which is outside, so that pixel is expected to keep the white of a new
                // texture.
                const int y = row - c.destY + static_cast<int>(c.rect.y);
                // A pixel counts as read when it lies at or after the destination corner, inside
                // the rectangle and inside the source. With destX -2 and rect.x 3, column 8 gives
                // x = 13, just past the rectangle's last column 12.
                const bool read = column >= c.destX && row >= c.destY && x < c.rect.x + c.rect.width &&
                                  y < c.rect.y + c.rect.height && x >= 0 && y >= 0 && x < kSourceWidth &&
                                  y < kSourceHeight;
                const Color32 expected = read ? Coordinates(x, y) : kWhite;
                // GetPixel32 takes its row from the top, hence the flip. The count rises on each
                // mismatch, but just the first one is reported, which keeps a failure short.
                if (texture.GetPixel32(column, height - 1 - row) != expected && wrong++ == 0)
                    ADD_FAILURE() << "pixel " << column << "," << row << " from the bottom";
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
