/*
 * Rebuilds a graphic's quad from four fixed positions and the texture coordinates of the incoming
 * stream. The source is copied into a pooled list before the mesh is cleared, then four vertices
 * and two triangles are written.
 */
#include "framework/ui/effects/dormant/ui_mesh_modify.h"

#include "framework/core/pools/object_pool.h"

namespace Velorn {

void UIMeshModify::ModifyMesh(engine::VertexHelper& vh) {
    if (m_BindPos.size() < 4) return;
    std::shared_ptr<std::vector<engine::UIVertex>> stream = ListPool<engine::UIVertex>::Allocate();
    vh.GetUIVertexStream(*stream);
    // Stream vertices 0, 1, 2 and 4 are a quad's bottom-left, top-left, top-right and bottom-right.
    if (stream->size() >= 5) {
        vh.Clear();
        const size_t corners[4] = {0, 1, 2, 4};
        for (size_t i = 0; i < 4; ++i) {
            engine::UIVertex v = engine::UIVertex::simpleVert();
            const engine::UIVertex& from = (*stream)[corners[i]];
            v.position = m_BindPos[i];
            v.uv0 = from.uv0;
            v.uv1 = from.uv1;
            v.uv2 = from.uv2;
            v.uv3 = from.uv3;
            vh.AddVert(v);
        }
        // These indices count the vertices just added, so 3 is the corner read from stream vertex
        // 4.
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(0, 2, 3);
    }
    ListPool<engine::UIVertex>::Recycle(stream);
}

}  // namespace Velorn
