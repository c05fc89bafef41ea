/*
 * Loads a mesh library through a resource loader and puts one of its meshes on the object's mesh
 * filter. SetMesh records the names, LoadMesh starts the load, and OnMeshLoadResult picks the mesh
 * once the library is there. Two loaders overlap during a change, while material loaders pile up
 * until OnDestroy.
 */
#include "framework/ui/effects/dormant/mesh_updater.h"

#include "engine/core/delegate.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {

void MeshUpdater::Release(std::shared_ptr<ResLoader>& loader) {
    if (!loader) return;
    loader->Recycle2Cache();
    loader.reset();
}

void MeshUpdater::mesh(std::shared_ptr<engine::Mesh> value) {
    // The flag remembers a failed search too: a filter added after the first call is not picked
    // up.
    if (!m_FilterLooked) {
        m_FilterLooked = true;
        m_MeshFilter = GetComponent<engine::MeshFilter>();
    }
    if (engine::MeshFilter* filter = m_MeshFilter.get()) filter->mesh = std::move(value);
}

void MeshUpdater::SetMesh(const std::string& holderName, const std::string& meshName) {
    // Compared before the stored name is overwritten, or a change of library would go unnoticed.
    bool otherHolder = holderName != m_MeshHolderName;
    m_MeshHolderName = holderName;
    m_MeshName = meshName;
    if (otherHolder)
        LoadMesh();
    else if (m_MeshHolder)
        mesh(m_MeshHolder->Find(meshName));
}

void MeshUpdater::LoadMesh() {
    m_MeshHolder.reset();
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("MeshUpdater");
    loader->Add2Load(m_MeshHolderName, engine::Bind(this, &MeshUpdater::OnMeshLoadResult), true);
    // The loader of the change before last goes; the last one holds the shown mesh until the new
    // library has arrived.
    Release(m_PreLoader);
    m_PreLoader = m_Loader;
    // Both loader fields are in place before the load starts, because the result callback releases
    // m_PreLoader.
    m_Loader = loader;
    if (m_AsyncLoad)
        loader->LoadAsync();
    else
        loader->LoadSync();
}

void MeshUpdater::OnMeshLoadResult(bool result, IRes* res) {
    if (result && res) {
        if (auto holder = std::dynamic_pointer_cast<MeshHolder>(res->asset())) {
            m_MeshHolder = holder;
            mesh(holder->Find(m_MeshName));
        }
    }
    Release(m_PreLoader);
}

void MeshUpdater::SetMaterial(const std::string& materialName) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("Temp");
    std::shared_ptr<engine::Material> material = loader->LoadSync<engine::Material>(materialName);
    m_MaterialLoaders.push_back(loader);
    if (engine::Renderer* renderer = m_Render.get()) renderer->material = material;
}

void MeshUpdater::OnDestroy() {
    Release(m_Loader);
    Release(m_PreLoader);
    // Taken by reference, so Release empties the stored pointer itself.
    for (std::shared_ptr<ResLoader>& loader : m_MaterialLoaders)
        Release(loader);
    m_MaterialLoaders.clear();
}

}  // namespace Velorn
