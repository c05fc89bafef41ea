/*
 * Keeps a list of meshes and a lazily built name index over it. Lookups and additions both build
 * the index first, and an addition goes into both containers so that they stay in step.
 */
#include "framework/ui/effects/dormant/mesh_holder.h"

namespace Velorn {

void MeshHolder::BuildMap() {
    if (m_MapBuilt) return;
    m_MapBuilt = true;
    for (const std::shared_ptr<engine::Mesh>& mesh : m_MeshList) {
        // emplace leaves an existing key alone, so the earlier mesh keeps a repeated name.
        if (mesh) m_MeshMap.emplace(mesh->name(), mesh);
    }
}

std::shared_ptr<engine::Mesh> MeshHolder::Find(const std::string& name) {
    // Returning before BuildMap leaves the flag unset, so a list filled later is still indexed.
    if (m_MeshList.empty()) return nullptr;
    BuildMap();
    auto it = m_MeshMap.find(name);
    return it == m_MeshMap.end() ? nullptr : it->second;
}

void MeshHolder::AddMesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return;
    // The stored meshes join the map first, so that adding keeps them.
    BuildMap();
    if (!m_MeshMap.emplace(mesh->name(), mesh).second) return;
    m_MeshList.push_back(mesh);
}

void MeshHolder::ClearAllMesh() {
    m_MeshMap.clear();
    m_MeshList.clear();
}

}  // namespace Velorn
