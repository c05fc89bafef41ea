// Assets: loaded content shared by whoever holds it (std::shared_ptr); the last holder frees it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class Asset : public Object {
  public:
    Asset() = default;
    explicit Asset(std::string assetName) { name(std::move(assetName)); }
};

using AssetPtr = std::shared_ptr<Asset>;

// Text or raw bytes (a table, a configuration asset, a binary file).
class TextAsset : public Asset {
  public:
    TextAsset(std::string assetName, std::string bytes)
        : Asset(std::move(assetName)), bytes_(std::move(bytes)) {}
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// A template of a scene-object tree; instantiating it builds a fresh tree.
class PrefabAsset : public Asset {
  public:
    PrefabAsset(std::string assetName, TemplateBuilder builder)
        : Asset(std::move(assetName)), builder_(std::move(builder)) {}
    GameObject* Instantiate(GameObject* parent = nullptr, bool active = true) const {
        return GameObject::Instantiate(name(), builder_, parent, active);
    }
    const TemplateBuilder& builder() const { return builder_; }

  private:
    TemplateBuilder builder_;
};

}  // namespace engine
