/*
 * Checks a drawn picture pixel by pixel against a stored PNG, or stores it as the new PNG when the
 * environment asks for that. The size checks come before the pixel loop, which uses one index for
 * both buffers.
 */
#include "support/reference_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/assets/texture.h"
#include "engine/io/file_io.h"
#include "engine/render/png_encoder.h"

namespace testing_support {

void ExpectMatchesReference(const engine::RgbaImage& picture, const std::string& referencePath,
                            const std::string& name, int tolerance) {
    const char* update = std::getenv("WENDRIX_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(engine::PngEncoder::Write(picture, referencePath));
        // The skip macro returns from this function only; the calling test runs on after the call.
        GTEST_SKIP() << "wrote " << referencePath;
    }
    std::optional<std::string> bytes = engine::FileIo::ReadAll(referencePath);
    ASSERT_TRUE(bytes) << referencePath;
    std::shared_ptr<engine::Texture> reference = engine::Texture::Decode("reference", *bytes);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width(), picture.width());
    ASSERT_EQ(reference->height(), picture.height());
    int worst = 0, off = 0;
    const std::vector<uint8_t>& want = reference->pixels();
    const std::vector<uint8_t>& got = picture.pixels();
    for (size_t i = 0; i < got.size(); i += 4) {
        // A pixel counts once, by its largest channel difference. With tolerance 8, differences of
        // 0, 9, 3 and 0 give d = 9 and add one to off; a largest difference of exactly 8 passes.
        int d = 0;
        for (size_t k = 0; k < 4; ++k)
            d = std::max(d, std::abs(static_cast<int>(got[i + k]) - static_cast<int>(want[i + k])));
        worst = std::max(worst, d);
        if (d > tolerance) ++off;
    }
    if (off > 0) {
        const char* build = std::getenv("WENDRIX_BUILD_DIR");
        std::string actual = std::string(build ? build : ".") + "/" + name + ".actual.png";
        engine::PngEncoder::Write(picture, actual);
        ADD_FAILURE() << off << " pixels differ by more than " << tolerance << " (at most " << worst
                      << "); the picture drawn is " << actual;
    }
}

}  // namespace testing_support
