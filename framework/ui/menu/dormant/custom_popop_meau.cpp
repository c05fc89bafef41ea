/*
 * Sets the button count from the children of m_ContextRoot ahead of the base Awake, whose closing
 * Move reads it.
 */
#include "framework/ui/menu/dormant/custom_popop_meau.h"

#include "engine/core/game_object.h"

namespace Velorn {

void CustomPopopMeau::Awake() {
    if (engine::Transform* root = m_ContextRoot.get())
        m_ButtonCount = static_cast<int>(root->gameObject()->childCount());
    PopupMenuBase::Awake();
}

}  // namespace Velorn
