// SpritesData: a data asset holding the sprites of one atlas, found by name through a map built on
// the first lookup (the map is not part of the stored asset).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"

namespace Velorn {

class SpritesData : public engine::Asset {
  public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    SpritesData() = default;
    SpritesData(std::string assetName, std::string atlasName, std::vector<SpritePtr> sprites)
        : engine::Asset(std::move(assetName)),
          m_AtlasName(std::move(atlasName)),
          m_SpriteList(std::move(sprites)) {}

    const std::string& atlasName() const { return m_AtlasName; }
    const std::vector<SpritePtr>& spritesList() const { return m_SpriteList; }

    // Ignores null; a sprite whose name is already known is not added again.
    void AddSprite(const SpritePtr& sprite);
    void ClearAllSprites();
    // The map from the list, walked from the last sprite to the first, skipping empty entries; of
    // two sprites of one name the later one in the list is kept.
    void BuildMap();
    // nullptr for an empty name, without a list, or when no sprite has that name.
    SpritePtr Find(const std::string& name);

  private:
    std::string m_AtlasName;
    std::vector<SpritePtr> m_SpriteList;
    std::optional<std::unordered_map<std::string, SpritePtr>> m_SpritesMap;
};

}  // namespace Velorn
