// TestMeshEffect: an experiment towards a page curl: it subdivides the quad of the image on its
// object into a grid of m_CountX by m_CountY cells (the curl itself is not applied), and has the
// image's mesh built again every frame. A mesh modifier component; it acts while enabled.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_modifier.h"

namespace Velorn {

class TestMeshEffect : public engine::Component, public engine::IMeshModifier {
  public:
    int m_CountX = 10;
    int m_CountY = 10;
    // The image on the same object, taken when created.
    engine::Ref<engine::Image> m_Image;
    // Parameters of the curl: the cone's apex height and angle.
    float Y = 0;
    float theta = 0;
    // Set to (0, Y, 0) on each build.
    engine::Vector3 apex;

    // A mesh of fewer than four stream vertices, or a grid without columns or rows, builds nothing.
    void ModifyMesh(engine::VertexHelper& vh) override;
    // The grid of the last build, as a triangle stream.
    const std::vector<engine::UIVertex>* vertexList() const { return m_VertexList.get(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildGrid(const std::vector<engine::UIVertex>& stream);

    std::shared_ptr<std::vector<engine::UIVertex>> m_VertexList;
};

}  // namespace Velorn
