// MeshUpdater: swaps the mesh its object shows for one of a mesh library, by library and mesh
// name, through the resource loader; the old library stays loaded until the new one has arrived.
// Also sets its renderer's material by name. A component; its loaders are released when it is
// destroyed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "framework/ui/effects/dormant/mesh_holder.h"

namespace Velorn {

class IRes;
class ResLoader;

class MeshUpdater : public engine::Component {
  public:
    engine::Ref<engine::Renderer> m_Render;
    bool m_AsyncLoad = false;

    // Shown by the mesh filter of the object (found once).
    void mesh(std::shared_ptr<engine::Mesh> value);
    // Loads the library when its name changed; otherwise shows the named mesh of the loaded one.
    void SetMesh(const std::string& holderName, const std::string& meshName);
    void LoadMesh();
    void OnMeshLoadResult(bool result, IRes* res);
    // Loads the named material now and sets it on the renderer (none when it is not a material);
    // it stays loaded while the component lives.
    void SetMaterial(const std::string& materialName);

    const std::string& meshHolderName() const { return m_MeshHolderName; }
    const std::string& meshName() const { return m_MeshName; }
    const std::shared_ptr<MeshHolder>& meshHolder() const { return m_MeshHolder; }

  protected:
    void OnDestroy() override;

  private:
    static void Release(std::shared_ptr<ResLoader>& loader);

    engine::Ref<engine::MeshFilter> m_MeshFilter;
    bool m_FilterLooked = false;
    std::shared_ptr<ResLoader> m_Loader;
    std::shared_ptr<ResLoader> m_PreLoader;
    std::vector<std::shared_ptr<ResLoader>> m_MaterialLoaders;
    std::shared_ptr<MeshHolder> m_MeshHolder;
    std::string m_MeshName;
    std::string m_MeshHolderName;
};

}  // namespace Velorn
