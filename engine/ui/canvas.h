// Canvas: the root of a tree of user-interface objects that is drawn (and hit) as one layer. A root
// canvas sizes its own rectangle to the screen (divided by its scale factor); a nested canvas with
// override sorting draws at its own sorting order, any other nested canvas at its parent's.
// A component of its object; enabled canvases are listed for the frame's canvas update.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a screen-space-camera or world-space canvas; none draws it as an overlay.
    Ref<UICamera> worldCamera;
    float planeDistance = 100.0f;
    bool pixelPerfect = false;
    bool overrideSorting = false;
    int sortingLayerID = 0;

    // The order this canvas draws at: its own on a root canvas or with override sorting, otherwise
    // its parent canvas's.
    int sortingOrder() const;
    void sortingOrder(int value) { sortingOrder_ = value; }
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // The nearest enabled canvas above this one's object.
    Canvas* parentCanvas() const;
    float scaleFactor() const;
    void scaleFactor(float value) { scaleFactor_ = value; }
    // The camera through which pointer positions reach this canvas (nullptr: screen pixels).
    UICamera* eventCamera() const;
    RectTransform* rectTransform() const;

    // Sizes every root canvas to the screen and lays out every layout group now.
    static void ForceUpdateCanvases();
    // Engine-internal: the enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();
    // The nearest enabled canvas at or above `go`.
    static Canvas* Of(const GameObject* go);
    // Places a root canvas over the screen (called each frame by the canvas update).
    void DriveRootRect();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
