/*
 * Turns an equipment hook into an attachment and puts it on the target. Equip resolves the slot,
 * gets a clone from the cache or from the template skin, and passes it to the visual component,
 * which owns the skins and the repacking.
 */
#include "game/shell/dormant/anim/equip_system.h"

#include "engine/core/exceptions.h"
#include "engine/input/input.h"
#include "framework/core/log/log.h"

namespace Halvane::Game {

void EquipSystem::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) Equip(0);
}

void EquipSystem::Equip(int index) {
    if (index < 0 || static_cast<size_t>(index) >= equippables.size())
        throw engine::ArgumentOutOfRangeException("Equip index " + std::to_string(index) +
                                                  " outside the equippables");
    const std::shared_ptr<EquipHook>& hook = equippables[static_cast<size_t>(index)];
    // Without skeleton data the slot is -1 and no template can be found, so only a clone cached
    // earlier gets past the check below.
    int slotIndex = skeletonDataAsset ? skeletonDataAsset->FindSlotIndex(hook->slot) : -1;
    std::shared_ptr<engine::Attachment> attachment =
        GenerateAttachmentFromEquipAsset(hook, slotIndex, hook->templateSkin, hook->templateAttachment);
    if (!attachment) {
        Velorn::Log::e("Equip: no attachment {0} in skin {1}", hook->templateAttachment, hook->templateSkin);
        return;
    }
    // When the target is gone the clone still stays cached for a later call.
    if (EquipVisualComponent* visual = target.get()) {
        visual->Equip(slotIndex, hook->templateAttachment, attachment);
        // Equip leaves the skeleton in the unpacked equipment skin, so the repack has to follow
        // it.
        visual->OptimizeSkin();
    }
}

std::shared_ptr<engine::Attachment> EquipSystem::GenerateAttachmentFromEquipAsset(
    const std::shared_ptr<EquipHook>& asset, int slotIndex, const std::string& templateSkinName,
    const std::string& templateAttachmentName) {
    // The key is the hook's pointer, not its contents: changing the sprite or template names of a
    // hook after its first use has no effect while its entry is cached.
    if (auto cached = cachedAttachments.find(asset); cached != cachedAttachments.end()) return cached->second;
    auto skin = skeletonDataAsset ? skeletonDataAsset->FindSkin(templateSkinName) : nullptr;
    auto templateAttachment = skin ? skin->GetAttachment(slotIndex, templateAttachmentName) : nullptr;
    // A failure is not cached, so a later call looks the template up again.
    if (!templateAttachment) return nullptr;
    auto clone = templateAttachment->GetRemappedClone(
        asset->sprite, {.sourceMaterial = sourceMaterial, .premultiplyAlpha = applyPMA});
    cachedAttachments[asset] = clone;
    return clone;
}

void EquipSystem::Done() {
    if (EquipVisualComponent* visual = target.get()) visual->OptimizeSkin();
}

}  // namespace Halvane::Game
