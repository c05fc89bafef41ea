/*
 * Places previews in a row along local x: with m_OffsetX at 100, the first three stand at 100, 200
 * and 300. A slot freed in the middle is not handed out again.
 */
#include "framework/ui/widgets/dormant/model_show_3d_mgr.h"

#include "engine/core/game_object.h"
#include "framework/ui/ui_tools.h"

namespace Velorn {

void ModelShow3DMgr::AddModelShow(engine::Transform* target) {
    if (!target) return;
    target->SetParent(transform(), true);
    target->localPosition(RequestNextPosition());
    target->localScale(engine::Vector3::one());
    UITools::SetGameObjectLayer(target->gameObject(), MODEL_LAYER);
}

engine::Vector3 ModelShow3DMgr::RequestNextPosition() {
    // AddModelShow parents the model before asking for a position, so a count of 1 means the
    // newcomer is alone and the row can restart.
    if (gameObject()->childCount() == 1)
        m_NextCount = 1;
    else
        ++m_NextCount;
    return {static_cast<float>(m_NextCount * m_OffsetX), 0, 0};
}

}  // namespace Velorn
