// SkeletonGraphicAttachmentEquip: swaps the picture of one attachment of a canvas skeleton for a
// sprite, by the name a swap is asked for (equipDataList). The swapped attachments gather in a
// custom skin; with `repack` that skin and the default one are repacked into one atlas, which the
// graphic then shows. The key Z swaps the entry of the empty name for the sprite "bing_1".
// A scene component on the skeleton graphic's object; the repacked atlas and material live with it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"

namespace Halvane::Game {

class SkeletonGraphicAttachmentEquip : public engine::Component {
  public:
    struct EquipData {
        std::string animationName;
        std::string slot;
        std::string key = "m_food_1";
    };

    std::string baseSkinName = "base";
    std::shared_ptr<engine::Material> sourceMaterial;
    std::vector<EquipData> equipDataList;
    bool repack = true;
    std::shared_ptr<engine::Texture> runtimeAtlas;
    std::shared_ptr<engine::Material> runtimeMaterial;
    std::shared_ptr<engine::Skin> customSkin;
    std::shared_ptr<engine::Skin> baseSkin;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Skeleton* skeleton() const { return skeletonGraphic ? skeletonGraphic->skeleton() : nullptr; }

    // The first entry of that name; nullptr when none.
    EquipData* GetEquipData(const std::string& animationName);
    // The entry's attachment of the base skin, remapped onto the sprite, goes into the custom skin;
    // then the skin is applied again. Without an entry: the error "Error, equip data is null".
    void EquipNewSprite(const std::string& animationName, const std::shared_ptr<engine::Sprite>& sprite);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Halvane::Game
