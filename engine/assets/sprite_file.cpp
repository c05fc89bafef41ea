/*
 * Makes a sprite from image bytes: Texture::Decode supplies the pixels and size, and a separate
 * walk over the same bytes looks for a border. A missing or malformed border becomes zero and does
 * not fail the sprite.
 */
#include "engine/assets/sprite_file.h"

#include <sstream>

#include "engine/assets/png_chunks.h"

namespace engine {

namespace {

std::optional<Vector4> ParseBorder(std::string_view text) {
    std::istringstream in{std::string(text)};
    Vector4 b;
    if (!(in >> b.x >> b.y >> b.z >> b.w)) return std::nullopt;
    in >> std::ws;
    // Exactly four non-negative numbers pass: "4 4 8 8" does, "4 4 8 8 x" and "4 4 8 -1" do not.
    if (!in.eof() || b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0) return std::nullopt;
    return b;
}

}  // namespace

std::optional<Vector4> SpriteFile::ReadBorder(std::string_view png) {
    std::optional<Vector4> border;
    // Text chunks that matter come before the image data.
    if (!PngChunks::Walk(png, [&border](const PngChunks::Chunk& chunk) {
            if (chunk.type == "IDAT" || chunk.type == "IEND") return false;
            const std::string_view data = chunk.data;
            // The size test must precede the index. Requiring the zero byte right after the key
            // rejects longer keywords that merely start with it.
            if (chunk.type != "tEXt" || data.size() <= kBorderKey.size() || !data.starts_with(kBorderKey) ||
                data[kBorderKey.size()] != '\0')
                return true;
            // The first matching chunk decides, even when its text does not parse.
            border = ParseBorder(data.substr(kBorderKey.size() + 1));
            return false;
        }))
        return std::nullopt;
    return border;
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
