// TipsBehaviour: notices a tap (a press and a release of the primary pointer) that lands outside
// a set of white-listed nodes, for closing something by tapping outside it. A tap that starts or
// ends on a white-listed node, or on anything below one, is not outside. It tests through the UI
// raycasters it was given (at creation those of its own tree). A component placed by a template;
// it holds the raycasters and nodes weakly.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/raycast_result.h"

namespace engine {
class GraphicRaycaster;
}

namespace Velorn {

class TipsBehaviour : public engine::Component {
  public:
    // A null node, or one already listed, is ignored; with findRaycaster the raycaster on the node
    // or its nearest ancestor with one is registered too.
    void AddWhiteObject(engine::GameObject* obj, bool findRaycaster);
    // Null and already registered raycasters are ignored.
    void AddGraphicRaycaster(engine::GraphicRaycaster* raycaster);
    // The elements from the last to the first.
    void AddGraphicRaycaster(const std::vector<engine::GraphicRaycaster*>& raycasters);

    // A tap outside the white list.
    virtual void OnClickEmptyArea() {}

    bool hasDown() const { return m_HasDown; }

  protected:
    void Awake() override;
    void Update() override;
    // No hit of any raycaster at `screenPosition` lies on the white list.
    bool IsEmptyArea(engine::Vector2 screenPosition);

  private:
    // One hit list shared by every instance: the test is not reentrant.
    static std::vector<engine::RaycastResult>& m_Result();

    std::vector<engine::Ref<engine::GraphicRaycaster>> m_GraphicRayCasterList;
    std::vector<engine::Ref<engine::GameObject>> m_WhiteObjectList;
    bool m_HasDown = false;
};

}  // namespace Velorn
