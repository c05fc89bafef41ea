// JpegEncoder: a picture as JPEG file bytes (baseline, colour, alpha dropped) at a quality of
// 1 to 100, as the engine's texture encoding does.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

class JpegEncoder {
  public:
    // Pixels are RGBA, 4 bytes each, rows from the top. Nothing for an empty picture, pixels that
    // do not match the size, or a failure of the encoder.
    static std::optional<std::string> Encode(int width, int height, const std::vector<uint8_t>& rgba,
                                             int quality);
    static std::optional<std::string> Encode(const Texture& texture, int quality);
};

}  // namespace engine
