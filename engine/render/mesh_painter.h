// MeshPainter: paints, through one camera, the mesh renderers it shows. Each triangle of a
// sub-mesh is flat in the colour of that sub-mesh's material (times the mesh's vertex colours,
// through the material's pixel program when it has one), lit by how squarely it faces the camera;
// a face the camera sees from behind is the inside of a mesh left open (as a cut leaves it) and
// shows dark. All the camera's triangles are painted farthest first. A sub-mesh without a material
// is not drawn. WorldPainter calls it for each camera, before the sprites.
#pragma once
#include <vector>

#include "engine/render/world_view.h"

namespace engine {

class MeshRenderer;

class MeshPainter {
  public:
    // `meshes`: the scene's mesh renderers.
    static void Paint(const WorldView& view, const std::vector<MeshRenderer*>& meshes);
};

}  // namespace engine
