/*
 * Meshes are rebuilt lazily: SetVerticesDirty queues a graphic on one shared list, and
 * RebuildDirtyGraphics later empties the list and builds those still active. A build fills in the
 * graphic's own vertices before the mesh modifiers on its object change them.
 */
#include "engine/ui/graphic.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

std::vector<Ref<Graphic>>& DirtyGraphics() {
    static std::vector<Ref<Graphic>>* list = [] {
        // Never deleted, so the list stays usable during static destruction; the reset hook only
        // empties it.
        auto* l = new std::vector<Ref<Graphic>>();
        ResetHooks::AddPersistent([l] { l->clear(); });
        return l;
    }();
    return *list;
}

}  // namespace

RectTransform* Graphic::rectTransform() const {
    return AsRectTransform(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

void Graphic::BuildMesh(VertexHelper& vh) const {
    vh.Clear();
    OnPopulateMesh(vh);
    for (IMeshModifier* modifier : gameObject()->GetComponents<IMeshModifier>())
        modifier->ModifyMesh(vh);
}

bool Graphic::HasMeshModifier() const {
    return gameObject()->GetComponent<IMeshModifier>() != nullptr;
}

void Graphic::SetVerticesDirty() {
    // The flag keeps a graphic from being queued twice.
    if (verticesDirty_) return;
    verticesDirty_ = true;
    DirtyGraphics().emplace_back(this);
}

void Graphic::RebuildDirtyGraphics() {
    // A modifier may mark graphics again while they are built: those wait for the next update.
    std::vector<Ref<Graphic>> dirty;
    dirty.swap(DirtyGraphics());
    for (const Ref<Graphic>& ref : dirty) {
        Graphic* g = ref.get();
        if (!g || !g->verticesDirty_) continue;
        // Cleared before the build, so a change made during it queues the graphic again. An
        // inactive graphic is skipped, and OnEnable marks it anew.
        g->verticesDirty_ = false;
        if (g->isActiveAndEnabled()) World::GuardCall([g] { g->BuildMesh(g->mesh_); });
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c = Color32::From(color);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    // The two triangles share the diagonal from corner 0 to corner 2 and run the same way round.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Awake() {
    if (!AsRectTransform(transform())) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    if (RectTransform* rt = rectTransform()) rt->SetGraphicRole(this);
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    // Another graphic may have taken the role since, and its claim must not be cleared.
    if (RectTransform* rt = rectTransform(); rt && rt->graphicRole() == this) rt->SetGraphicRole(nullptr);
}

}  // namespace engine
