/*
 * Looks up the scene's WorldRoot when the singleton is initialised; a failed search is logged and
 * leaves the reference unset.
 */
#include "framework/core/dormant/modules/world_mgr.h"

#include "engine/core/game_object.h"
#include "framework/core/log/log.h"

namespace Velorn {

void WorldMgr::OnSingletonInit() {
    if (m_WorldRoot) return;
    WorldRoot* found = engine::GameObject::FindObjectOfType<WorldRoot>();
    if (!found) {
        Log::e("Failed to Find WorldRoot!");
        return;
    }
    m_WorldRoot = found;
}

}  // namespace Velorn
