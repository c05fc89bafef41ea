#include <png.h>

#include <cstring>

#include "engine/assets/image_decoder.h"
#include "engine/assets/png_chunks.h"

namespace engine {

// libpng's simplified reader keeps its error handling (and its jumps) inside the library.
std::optional<ImageDecoder::Image> ImageDecoder::DecodePng(std::string_view encoded) {
    // libpng makes a chunk's buffer as its header states before it reads the data, so a few bytes
    // that claim a chunk of gigabytes would make it ask for that much.
    if (!PngChunks::Walk(encoded, [](const PngChunks::Chunk&) { return true; })) return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) return std::nullopt;
    if (!FitsBudget(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // Finishing frees what the reader holds, whether it succeeds or not.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return std::nullopt;
    return image;
}

}  // namespace engine
