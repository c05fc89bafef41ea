/*
 * Clearing the helper leaves no geometry to draw, and the layer is written on this object alone,
 * not its children.
 */
#include "framework/ui/widgets/dormant/raycast_area.h"

#include "engine/core/game_object.h"
#include "framework/ui/ui_tools.h"

namespace Velorn {

void RaycastArea::OnPopulateMesh(engine::VertexHelper& vh) const {
    vh.Clear();
    gameObject()->layer = UITools::HIDE_LAYER;
}

}  // namespace Velorn
