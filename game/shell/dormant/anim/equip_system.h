// EquipSystem: a character's equipment. Equip(index) clones the hook's template attachment onto
// the hook's sprite (once per hook; later calls reuse the clone), hands it to the target's
// equipment skin and repacks it. The key F equips the first hook. It answers the runtime's skeleton
// data question with its own data. A scene component; the clones live with it.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"
#include "game/shell/dormant/anim/equip_visual_component.h"

namespace Halvane::Game {

class EquipSystem : public engine::Component, public engine::IHasSkeletonDataAsset {
  public:
    struct EquipHook {
        std::string slot;
        std::string templateSkin;
        std::string templateAttachment;
        std::shared_ptr<engine::Sprite> sprite;
    };
    enum class EquipType { Gun = 0, Goggles = 1 };

    std::shared_ptr<engine::SkeletonData> skeletonDataAsset;
    std::shared_ptr<engine::Material> sourceMaterial;
    bool applyPMA = true;
    std::vector<std::shared_ptr<EquipHook>> equippables;
    engine::Ref<EquipVisualComponent> target;
    // Clones by hook.
    std::map<std::shared_ptr<EquipHook>, std::shared_ptr<engine::Attachment>> cachedAttachments;

    // ArgumentOutOfRangeException for an index outside equippables; an error line, and nothing
    // equipped, when the hook's template skin has no such attachment.
    void Equip(int index);
    // The hook's clone; nullptr when the template skin or attachment does not exist.
    std::shared_ptr<engine::Attachment> GenerateAttachmentFromEquipAsset(
        const std::shared_ptr<EquipHook>& asset, int slotIndex, const std::string& templateSkinName,
        const std::string& templateAttachmentName);
    void Done();

    std::shared_ptr<engine::SkeletonData> SkeletonDataAsset() const override { return skeletonDataAsset; }

  protected:
    void Update() override;
};

}  // namespace Halvane::Game
