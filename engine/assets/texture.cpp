/*
 * Builds textures from encoded images and reads single pixels back from the row-by-row RGBA
 * buffer.
 */
#include "engine/assets/texture.h"

#include "engine/assets/image_decoder.h"

namespace engine {

std::shared_ptr<Texture> Texture::Decode(std::string assetName, std::string_view encoded) {
    std::optional<ImageDecoder::Image> image = ImageDecoder::Decode(encoded);
    if (!image) return nullptr;
    return std::make_shared<Texture>(std::move(assetName), image->width, image->height,
                                     std::move(image->rgba));
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return Color32{0, 0, 0, 0};
    // Widening before multiplying keeps the offset from overflowing int. In an image 10 wide, x 3
    // and y 2 give (20 + 3) * 4 = 92.
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color32{pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

}  // namespace engine
