// ImageDecoder: PNG (libpng) and JPEG (libjpeg-turbo) bytes from memory into RGBA pixels (4 bytes
// each, rows from the top), written straight into the buffer the image keeps. An image of more
// than kMaxPixels pixels is refused (logged) before any pixel is decoded.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class ImageDecoder {
  public:
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };

    // Nothing when the bytes are neither format, are damaged, or hold too many pixels.
    static std::optional<Image> Decode(std::string_view encoded);

  private:
    static std::optional<Image> DecodePng(std::string_view encoded);
    static std::optional<Image> DecodeJpeg(std::string_view encoded);
    // False (logged) for a size outside the budget.
    static bool FitsBudget(int64_t width, int64_t height);
};

}  // namespace engine
