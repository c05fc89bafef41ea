/*
 * Replaces an image's mesh with a flat grid. Update marks the image's vertices dirty, and
 * ModifyMesh then reads the source quad, has BuildGrid fill m_VertexList from it, and writes that
 * list back. The list comes from the pool once and is reused by later builds until OnDestroy
 * returns it.
 */
#include "framework/ui/effects/dormant/test_mesh_effect.h"

#include "engine/core/game_object.h"
#include "framework/core/pools/object_pool.h"

namespace Velorn {

void TestMeshEffect::Awake() {
    m_Image = GetComponent<engine::Image>();
}

void TestMeshEffect::Update() {
    if (engine::Image* image = m_Image.get()) image->SetVerticesDirty();
}

void TestMeshEffect::OnDestroy() {
    ListPool<engine::UIVertex>::Recycle(m_VertexList);
    m_VertexList.reset();
}

void TestMeshEffect::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    apex = {0, Y, 0};
    std::shared_ptr<std::vector<engine::UIVertex>> stream = ListPool<engine::UIVertex>::Allocate();
    vh.GetUIVertexStream(*stream);
    BuildGrid(*stream);
    // BuildGrid has taken the numbers it needs, so the source list can go back before the grid is
    // written.
    ListPool<engine::UIVertex>::Recycle(stream);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*m_VertexList);
}

void TestMeshEffect::BuildGrid(const std::vector<engine::UIVertex>& stream) {
    // Allocated ahead of the size checks, since ModifyMesh dereferences the list even when no grid
    // is built.
    if (!m_VertexList) m_VertexList = ListPool<engine::UIVertex>::Allocate();
    m_VertexList->clear();
    // Cells are counted in both directions: no columns would divide by zero.
    if (stream.size() < 4 || m_CountX <= 0 || m_CountY <= 0) return;
    float x0 = stream[0].position.x, y0 = stream[0].position.y;
    // Width is measured from vertex 1 to 2 and height from 0 to 1. A quad 100 wide and 50 high in
    // 10 by 10 cells gives cells of 10 by 5.
    float cellWidth = (stream[2].position.x - stream[1].position.x) / static_cast<float>(m_CountX);
    float cellHeight = (stream[1].position.y - stream[0].position.y) / static_cast<float>(m_CountY);
    auto point = [&](int c, int r) {
        engine::UIVertex v{};
        v.normal = {};
        v.tangent = {};
        v.position = {x0 + static_cast<float>(c) * cellWidth, y0 + static_cast<float>(r) * cellHeight, 0};
        v.uv0 = {static_cast<float>(c) / static_cast<float>(m_CountX),
                 static_cast<float>(r) / static_cast<float>(m_CountY)};
        v.color = {255, 255, 255, 255};
        return v;
    };
    // Two triangles of three vertices per cell, with no sharing: 10 by 10 cells take 600 vertices.
    m_VertexList->reserve(static_cast<size_t>(m_CountX) * static_cast<size_t>(m_CountY) * 6);
    for (int r = 0; r < m_CountY; ++r) {
        for (int c = 0; c < m_CountX; ++c) {
            m_VertexList->insert(m_VertexList->end(), {point(c, r), point(c, r + 1), point(c + 1, r + 1),
                                                       point(c + 1, r + 1), point(c + 1, r), point(c, r)});
        }
    }
}

}  // namespace Velorn
