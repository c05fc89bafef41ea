// SpriteAtlas: a named set of sprites packed together; images look their sprite up by name.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
  public:
    using Asset::Asset;
    void Add(std::shared_ptr<Sprite> sprite) {
        if (sprite) sprites_[sprite->name()] = std::move(sprite);
    }
    // The sprite of that name, or nullptr.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : it->second;
    }
    size_t spriteCount() const { return sprites_.size(); }

  private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
