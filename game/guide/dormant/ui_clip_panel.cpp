/*
 * Finds the clip image among its children, inactive ones included, and on opening hands it the
 * node, radius and offset; a missing radius or offset counts as zero, and without a node the image
 * is left as it is.
 */
#include "game/guide/dormant/ui_clip_panel.h"

#include "engine/core/game_object.h"

namespace Halvane::Game {

void UIClipPanel::OnUIInit() {
    m_ClipImage = gameObject()->GetComponentInChildren<UIClipImage>(true);
}

void UIClipPanel::OnPanelOpen(const engine::ObjectArray& args) {
    UIClipImage* image = m_ClipImage.get();
    const auto* node = engine::ArgAs<engine::RectTransform*>(args, 0);
    if (!image || !node) return;
    image->ShowClip(*node, engine::ArgOr<float>(args, 1, 0.0f),
                    engine::ArgOr<engine::Vector3>(args, 2, engine::Vector3::zero()));
}

}  // namespace Halvane::Game
