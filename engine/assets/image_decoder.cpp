/*
 * Picks a decoder by the leading signature bytes and holds the size check both decoders make
 * before they size the pixel buffer.
 */
#include "engine/assets/image_decoder.h"

#include <string>

#include "engine/core/debug_log.h"

namespace engine {

std::optional<ImageDecoder::Image> ImageDecoder::Decode(std::string_view encoded) {
    if (encoded.starts_with("\x89PNG\r\n\x1a\n")) return DecodePng(encoded);
    if (encoded.starts_with("\xFF\xD8\xFF")) return DecodeJpeg(encoded);
    return std::nullopt;
}

bool ImageDecoder::FitsBudget(int64_t width, int64_t height) {
    // Dividing avoids a product that could overflow; at height 4096 the widest image accepted is
    // 4096.
    if (width > 0 && height > 0 && width <= kMaxPixels / height) return true;
    Debug::LogError("Image refused: " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, more than the " + std::to_string(kMaxPixels) + " an image may have");
    return false;
}

}  // namespace engine
