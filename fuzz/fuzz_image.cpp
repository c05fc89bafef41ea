// Fuzz target of image files: any bytes as a PNG or JPEG, decoded the way a package image or a
// downloaded picture is, then made into a sprite with the border its PNG names. A decoded image
// has all its pixels; a small one written again as PNG decodes to the same pixels.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/assets/image_decoder.h"
#include "engine/assets/sprite_file.h"
#include "engine/render/png_encoder.h"
#include "fuzz/fuzz_support.h"

using engine::ImageDecoder;

namespace {

using fuzz_support::Check;

// Writing costs a pixel at a time; the round trip is kept to pictures a few fuzz runs a second
// can afford.
constexpr int kRoundTripPixels = 256 * 256;

void WritesBackTheSame(const ImageDecoder::Image& image) {
    if (int64_t{image.width} * image.height > kRoundTripPixels) return;
    engine::RgbaImage picture(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            picture.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    std::optional<std::string> png = engine::PngEncoder::Encode(picture);
    Check(png.has_value());
    std::optional<ImageDecoder::Image> again = ImageDecoder::Decode(*png);
    Check(again && again->width == image.width && again->height == image.height && again->rgba == image.rgba);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_support::Bytes(data, size);
    if (std::optional<ImageDecoder::Image> image = ImageDecoder::Decode(bytes)) {
        Check(image->width > 0 && image->height > 0);
        Check(int64_t{image->width} * image->height <= ImageDecoder::kMaxPixels);
        Check(image->rgba.size() == static_cast<size_t>(image->width) * image->height * 4);
        WritesBackTheSame(*image);
    }
    if (std::optional<engine::Vector4> border = engine::SpriteFile::ReadBorder(bytes)) {
        for (float side : {border->x, border->y, border->z, border->w})
            Check(std::isfinite(side) && side >= 0);
    }
    (void)engine::SpriteFile::Make("Fuzz/Image.png", bytes);
    return 0;
}
