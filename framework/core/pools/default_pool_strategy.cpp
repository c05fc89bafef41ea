/*
 * Switches the pool's container object off; a null container is ignored.
 */
#include "framework/core/pools/default_pool_strategy.h"

#include "engine/core/game_object.h"

namespace Velorn {

void DefaultPoolStrategy::ProcessContainer(engine::GameObject* container) {
    if (container) container->SetActive(false);
}

}  // namespace Velorn
