// UIHelper: small operations on user-interface objects.
#pragma once
#include "engine/core/game_object.h"

namespace Velorn {

class UIHelper {
  public:
    // Moves a UI object under `parent` so that it sits there as it sat before: the same anchored
    // position, size, scale and rotation. Nothing for a null object.
    static void AttachUI(engine::GameObject* object, engine::GameObject* parent);
};

}  // namespace Velorn
