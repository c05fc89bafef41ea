// EquipVisualComponent: the look of a character's equipment on its canvas skeleton: equipped
// attachments gather in the skin "Equips" (started from the template skin), and OptimizeSkin
// repacks them with the default skin into one atlas that the graphic then shows. A scene
// component; the repacked atlas and material live with it.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"

namespace Halvane::Game {

class EquipVisualComponent : public engine::Component {
  public:
    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;
    std::string templateSkinName;
    std::shared_ptr<engine::Skin> equipsSkin;
    std::shared_ptr<engine::Skin> collectedSkin;
    std::shared_ptr<engine::Material> runtimeMaterial;
    std::shared_ptr<engine::Texture> runtimeAtlas;

    // The attachment goes into the equipment skin, which the skeleton then wears.
    void Equip(int slotIndex, const std::string& attachmentName,
               const std::shared_ptr<engine::Attachment>& attachment);
    // The default skin and the equipment repacked into one atlas, drawn with the graphic's first
    // atlas's primary material.
    void OptimizeSkin();
    // Slots back to the setup pose and the animation applied again.
    void RefreshSkeletonAttachments();

  protected:
    void Start() override;

  private:
    engine::Skeleton* skeleton() const { return skeletonAnimation ? skeletonAnimation->skeleton() : nullptr; }
};

}  // namespace Halvane::Game
