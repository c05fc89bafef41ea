#include "engine/assets/sprite_file.h"

#include <cstdint>
#include <sstream>

namespace engine {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

uint32_t BigEndian32(std::string_view s, size_t at) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

std::optional<Vector4> ParseBorder(std::string_view text) {
    std::istringstream in{std::string(text)};
    Vector4 b;
    if (!(in >> b.x >> b.y >> b.z >> b.w)) return std::nullopt;
    in >> std::ws;
    if (!in.eof() || b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0) return std::nullopt;
    return b;
}

}  // namespace

std::optional<Vector4> SpriteFile::ReadBorder(std::string_view png) {
    if (png.substr(0, kPngSignature.size()) != kPngSignature) return std::nullopt;
    // Chunks: length, type, data, checksum. Text chunks that matter come before the image data.
    for (size_t at = kPngSignature.size(); png.size() - at >= 12;) {
        uint32_t length = BigEndian32(png, at);
        std::string_view type = png.substr(at + 4, 4);
        if (length > png.size() - at - 12) return std::nullopt;
        std::string_view data = png.substr(at + 8, length);
        if (type == "IDAT" || type == "IEND") return std::nullopt;
        if (type == "tEXt" && data.size() > kBorderKey.size() &&
            data.substr(0, kBorderKey.size()) == kBorderKey && data[kBorderKey.size()] == '\0')
            return ParseBorder(data.substr(kBorderKey.size() + 1));
        at += 12 + static_cast<size_t>(length);
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> SpriteFile::Make(const std::string& name, std::string_view bytes) {
    std::shared_ptr<Texture> texture = Texture::Decode(name, bytes);
    if (!texture) return nullptr;
    auto w = static_cast<float>(texture->width());
    auto h = static_cast<float>(texture->height());
    Vector4 border = ReadBorder(bytes).value_or(Vector4{});
    return std::make_shared<Sprite>(name, std::move(texture), Rect(0, 0, w, h), Vector2{0.5f, 0.5f}, 100.0f,
                                    border);
}

}  // namespace engine
