#include "game/shell/dormant/debug/combine_mesh.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/log/log.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void CombineMesh::Start() {
    if (!DebugTools::Active()) return;
    auto* ownFilter = GetComponent<engine::MeshFilter>();
    auto* ownRenderer = GetComponent<engine::MeshRenderer>();
    // Checked first: the objects below would otherwise be hidden with nothing to show them.
    if (!ownFilter || !ownRenderer) {
        Velorn::Log::e("CombineMesh on {0} needs a MeshFilter and a MeshRenderer of its own",
                       gameObject()->name());
        return;
    }
    // Each combined mesh brings the material of the renderer beside it, so that sub-mesh and
    // material stay paired when a filter (this object's own, typically) has no mesh yet.
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::CombineInstance> combine;
    for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>()) {
        if (filter->mesh) {
            combine.push_back({filter->mesh, filter->transform()->localToWorldMatrix()});
            auto* renderer = filter->GetComponent<engine::MeshRenderer>();
            materials.push_back(renderer ? renderer->material : nullptr);
        }
        filter->gameObject()->SetActive(false);
    }
    ownRenderer->sharedMaterials(materials);
    ownFilter->mesh = std::make_shared<engine::Mesh>();
    ownFilter->mesh->CombineMeshes(combine, false);
    gameObject()->SetActive(true);
}

}  // namespace Halvane::Game
