// UIHelper: small operations on user-interface objects: moving one under a new parent as it was
// laid out, tinting a whole tree, and telling whether the first touch lies over the UI.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/raycast_result.h"

namespace Velorn {

class UIHelper {
  public:
    // Moves a UI object under `parent` so that it sits there as it sat before: the same anchored
    // position, size, scale and rotation. Nothing for a null object.
    static void AttachUI(engine::GameObject* object, engine::GameObject* parent);

    // Sets the colour of the image and of the text on the object and on every descendant, active
    // or not. Nothing for a null object.
    static void SetUINodeColor(engine::GameObject* object, engine::Color color);
    static void SetUINodeGrey(engine::GameObject* object) { SetUINodeColor(object, engine::Color::gray()); }
    static void SetUINodeNormal(engine::GameObject* object) {
        SetUINodeColor(object, engine::Color::white());
    }

    // Whether the first touch lies over any UI element; a mouse without touches never does.
    static bool IsPointOverUIMobile();
    static bool IsPointOverUI() { return IsPointOverUIMobile(); }

  private:
    // One result list for every pointer test: the test is not reentrant.
    static std::vector<engine::RaycastResult>& m_TestCache();
};

}  // namespace Velorn
