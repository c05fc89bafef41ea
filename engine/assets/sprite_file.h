// SpriteFile: what an image file of the package becomes when it is loaded: a sprite over the whole
// image. A PNG may carry the sprite's border (what a sliced image keeps unstretched) in a text chunk
// "sprite-border" holding "left bottom right top" in pixels.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"

namespace engine {

class SpriteFile {
  public:
    static constexpr std::string_view kBorderKey = "sprite-border";

    // nullptr when the bytes are no image this program reads.
    static std::shared_ptr<Sprite> Make(const std::string& name, std::string_view bytes);
    // The border a PNG names; nullopt without one (or when the chunk or the file is damaged).
    static std::optional<Vector4> ReadBorder(std::string_view png);
};

}  // namespace engine
