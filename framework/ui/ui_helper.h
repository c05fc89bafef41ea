// UIHelper: small operations on user-interface objects: moving one under a new parent as it was
// laid out, tinting a whole tree, showing a node that may be missing, and telling whether the first touch lies over the UI.
#pragma once
#include <type_traits>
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

    // Shows or hides the object of a node that may be missing: a game object, a component or a
    // handle to either.
    template <class Node>
    static void SetShown(const Node& node, bool shown) {
        if constexpr (requires { node.get(); }) {
            SetShown(node.get(), shown);
        } else if (node) {
            if constexpr (std::is_convertible_v<Node, const engine::GameObject*>)
                node->SetActive(shown);
            else
                node->gameObject()->SetActive(shown);
        }
    }

    // Whether the first touch lies over any UI element; a mouse without touches never does.
    static bool IsPointOverUIMobile();
    static bool IsPointOverUI() { return IsPointOverUIMobile(); }

  private:
    // One result list for every pointer test: the test is not reentrant.
    static std::vector<engine::RaycastResult>& m_TestCache();
};

}  // namespace Velorn
