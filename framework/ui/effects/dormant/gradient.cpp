/*
 * Recolours a graphic's mesh by height: the mesh is read out as a triangle stream into a pooled
 * list, its lowest and highest vertices are found, and each vertex colour is blended between the
 * two ends. The mesh is rewritten only when it has height, and the list goes back to the pool on
 * both paths.
 */
#include "framework/ui/effects/dormant/gradient.h"

#include <algorithm>

#include "framework/core/pools/object_pool.h"

namespace Velorn {

namespace {

// Per byte channel, truncated toward zero.
engine::Color32 LerpBytes(engine::Color32 a, engine::Color32 b, float t) {
    // Needs t from 0 to 1, which keeps the result within a byte; 0 to 255 at t = 0.25 gives 63.75,
    // stored as 63.
    auto lerp = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(static_cast<float>(x) +
                                          (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::shared_ptr<std::vector<engine::UIVertex>> stream = ListPool<engine::UIVertex>::Allocate();
    vh.GetUIVertexStream(*stream);
    if (!stream->empty()) {
        auto [low, high] = std::minmax_element(
            stream->begin(), stream->end(),
            [](const engine::UIVertex& a, const engine::UIVertex& b) { return a.position.y < b.position.y; });
        float lowest = low->position.y, highest = high->position.y;
        // A flat mesh has no direction to shade along.
        if (highest > lowest) {
            // The blend replaces the vertex's own colour, alpha included. With heights from 10 to
            // 30, a vertex at 15 gets t = 0.25.
            for (engine::UIVertex& v : *stream)
                v.color = LerpBytes(bottomColor, topColor, (v.position.y - lowest) / (highest - lowest));
            vh.Clear();
            vh.AddUIVertexTriangleStream(*stream);
        }
    }
    ListPool<engine::UIVertex>::Recycle(stream);
}

}  // namespace Velorn
