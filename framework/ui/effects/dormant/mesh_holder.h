// MeshHolder: a library of meshes stored in one data asset, found by name. The name map is built
// from the stored list on first use; of two stored meshes of one name the first is found.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh.h"

namespace Velorn {

class MeshHolder : public engine::Asset {
  public:
    MeshHolder() = default;
    explicit MeshHolder(std::string assetName) : engine::Asset(std::move(assetName)) {}

    // Stored in the asset.
    std::vector<std::shared_ptr<engine::Mesh>> m_MeshList;

    bool isEmpty() const { return m_MeshList.empty(); }
    // The mesh of that name, or null.
    std::shared_ptr<engine::Mesh> Find(const std::string& name);
    // Adds a mesh under its own name; a null mesh or a name already held is ignored.
    void AddMesh(const std::shared_ptr<engine::Mesh>& mesh);
    void ClearAllMesh();

  private:
    void BuildMap();

    std::unordered_map<std::string, std::shared_ptr<engine::Mesh>> m_MeshMap;
    bool m_MapBuilt = false;
};

}  // namespace Velorn
