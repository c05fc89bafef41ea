/*
 * Replaces attachment pictures on a canvas skeleton while it runs. EquipNewSprite finds the entry
 * by name, clones the base skin's attachment with the new sprite and stores it in customSkin,
 * which gathers the swaps over time. The skeleton then wears either that skin or a repacked
 * combination, and is posed again. Start must have run, since it finds the graphic and creates the
 * skin.
 */
#include "game/shell/dormant/anim/skeleton_graphic_attachment_equip.h"

#include "engine/core/debug_log.h"
#include "engine/input/input.h"
#include "framework/core/log/log.h"
#include "game/shell/loaders/sprite_loader.h"

namespace Halvane::Game {

void SkeletonGraphicAttachmentEquip::Start() {
    skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
    engine::Skeleton* s = skeleton();
    baseSkin = s && s->data() ? s->data()->FindSkin(baseSkinName) : nullptr;
    // A custom skin that is already set is kept along with its attachments.
    if (!customSkin) customSkin = std::make_shared<engine::Skin>("custom skin");
}

void SkeletonGraphicAttachmentEquip::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) {
        engine::Debug::Log("key z pressed");
        EquipNewSprite("", SpriteLoader::S()->GetSpriteByName("bing_1"));
    }
}

SkeletonGraphicAttachmentEquip::EquipData* SkeletonGraphicAttachmentEquip::GetEquipData(
    const std::string& animationName) {
    for (EquipData& data : equipDataList) {
        // The pointer leads into equipDataList, so it must not be kept across changes to that
        // list.
        if (data.animationName == animationName) return &data;
    }
    return nullptr;
}

void SkeletonGraphicAttachmentEquip::EquipNewSprite(const std::string& animationName,
                                                    const std::shared_ptr<engine::Sprite>& sprite) {
    const EquipData* data = GetEquipData(animationName);
    if (!data) {
        Velorn::Log::e("Error, equip data is null");
        return;
    }
    engine::Skeleton* s = skeleton();
    if (!s || !s->data() || !customSkin) return;
    int slotIndex = s->FindSlotIndex(data->slot);
    // If the base skin or its attachment is missing, customSkin stays unchanged but is still
    // applied below.
    if (auto templateAttachment = baseSkin ? baseSkin->GetAttachment(slotIndex, data->key) : nullptr) {
        if (auto clone = templateAttachment->GetRemappedClone(sprite, {.sourceMaterial = sourceMaterial}))
            customSkin->SetAttachment(slotIndex, data->key, clone);
    }
    if (repack) {
        // Built anew from customSkin at every swap, so earlier swaps are packed again along with
        // the latest one.
        engine::Skin combined("repacked skin");
        if (auto defaults = s->data()->defaultSkin()) combined.AddSkin(*defaults);
        combined.AddSkin(*customSkin);
        engine::Skin::Repacked repacked = combined.GetRepackedSkin("repacked skin", sourceMaterial);
        runtimeMaterial = repacked.material;
        runtimeAtlas = repacked.texture;
        s->SetSkin(repacked.skin);
    } else {
        s->SetSkin(customSkin);
    }
    // The pose is reset after the skin change so that the slots take their attachments from the
    // new skin; the update by 0 seconds then refreshes the graphic without moving the animation
    // on.
    s->SetToSetupPose();
    skeletonGraphic->UpdateSkeleton(0);
    skeletonGraphic->overrideTexture = runtimeAtlas;
}

}  // namespace Halvane::Game
