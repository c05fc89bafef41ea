/*
 * Keeps a character's equipment in one skin and builds the displayed skin from it. Start creates
 * the equipment skin, Equip adds to it, and OptimizeSkin derives a repacked copy, leaving the
 * equipment skin as the source for the next change. Each skin change ends in
 * RefreshSkeletonAttachments, so that the slots follow the new skin.
 */
#include "game/shell/dormant/anim/equip_visual_component.h"

namespace Halvane::Game {

void EquipVisualComponent::Start() {
    equipsSkin = std::make_shared<engine::Skin>("Equips");
    engine::Skeleton* s = skeleton();
    if (!s) return;
    if (auto templateSkin = s->data() ? s->data()->FindSkin(templateSkinName) : nullptr)
        equipsSkin->AddSkin(*templateSkin);
    s->SetSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

void EquipVisualComponent::Equip(int slotIndex, const std::string& attachmentName,
                                 const std::shared_ptr<engine::Attachment>& attachment) {
    engine::Skeleton* s = skeleton();
    // Before Start has created equipsSkin an attachment is dropped, not queued.
    if (!s || !equipsSkin) return;
    equipsSkin->SetAttachment(slotIndex, attachmentName, attachment);
    s->SetSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

void EquipVisualComponent::OptimizeSkin() {
    engine::Skeleton* s = skeleton();
    if (!s || !s->data() || !equipsSkin) return;
    if (!collectedSkin) collectedSkin = std::make_shared<engine::Skin>("Collected skin");
    // The collecting skin is reused as scratch space, so leftovers must not reach the new atlas.
    collectedSkin->Clear();
    if (auto defaults = s->data()->defaultSkin()) collectedSkin->AddSkin(*defaults);
    collectedSkin->AddSkin(*equipsSkin);
    const auto& atlases = s->data()->atlasAssets;
    // Stays null when the data has no atlas or its first entry is null.
    std::shared_ptr<engine::Material> source =
        atlases.empty() || !atlases.front() ? nullptr : atlases.front()->PrimaryMaterial();
    engine::Skin::Repacked repacked = collectedSkin->GetRepackedSkin("Repacked skin", source);
    runtimeMaterial = repacked.material;
    runtimeAtlas = repacked.texture;
    collectedSkin->Clear();
    s->SetSkin(repacked.skin);
    RefreshSkeletonAttachments();
    skeletonAnimation->overrideTexture = runtimeAtlas;
}

void EquipVisualComponent::RefreshSkeletonAttachments() {
    engine::Skeleton* s = skeleton();
    if (!s) return;
    // The reset has to come first: applied afterwards, it would overwrite the slot changes made by
    // the current animation.
    s->SetSlotsToSetupPose();
    if (engine::AnimationState* state = skeletonAnimation->state()) state->Apply(*s);
}

}  // namespace Halvane::Game
