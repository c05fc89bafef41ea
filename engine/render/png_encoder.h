// PngEncoder: writes a picture as a PNG file (8-bit RGBA), with optional text chunks (keyword, text).
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/rgba_image.h"

namespace engine {

class PngEncoder {
  public:
    using TextChunks = std::vector<std::pair<std::string, std::string>>;

    // The file's bytes; nullopt when the picture is empty or the encoder fails.
    static std::optional<std::string> Encode(const RgbaImage& image, const TextChunks& texts = {});
    // Encodes and writes the file whole (see FileIo::WriteAtomic); `error` says what went wrong.
    static bool Write(const RgbaImage& image, const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
