/*
 * Steps through a PNG by its length fields, handing out views into the caller's bytes.
 */
#include "engine/assets/png_chunks.h"

#include <cstdint>

namespace engine {
namespace {

uint32_t BigEndian32(std::string_view s, size_t at) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

}  // namespace

bool PngChunks::Walk(std::string_view png, const std::function<bool(const Chunk& chunk)>& visit) {
    if (!png.starts_with(kSignature)) return false;
    // Each chunk: its length, its type, the data and a checksum.
    for (size_t at = kSignature.size(); png.size() - at >= 8;) {
        uint32_t length = BigEndian32(png, at);
        // The 12 bytes are length, type and checksum. Testing for them first keeps the subtraction
        // from wrapping, and passing both tests keeps `at` within the file.
        if (png.size() - at < 12 || length > png.size() - at - 12) return false;
        Chunk chunk{png.substr(at + 4, 4), png.substr(at + 8, length)};
        if (!visit(chunk) || chunk.type == "IEND") return true;
        at += 12 + static_cast<size_t>(length);
    }
    // Fewer than 8 leftover bytes end the walk as success, even without IEND.
    return true;
}

}  // namespace engine
