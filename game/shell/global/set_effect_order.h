// SetEffectOrder: draws the particle effects below its node `offset` sorting steps above (or,
// negative, below) the UI of a chosen canvas. A component of the effect's node; it acts when
// asked, holding the canvas weakly.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
}

class SetEffectOrder : public engine::Component {
  public:
    engine::Ref<engine::Canvas> parentCanvas;
    int offset = 0;

    // Every active renderer on the node and below takes the canvas's order plus `offset`; nothing
    // without a canvas.
    void RefreshSortingOrder();
};
