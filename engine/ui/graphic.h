// Graphic: something a canvas draws in its object's rectangle (an image, a text). Only graphics
// receive pointer raycasts. A component of a user-interface object; while enabled it is known to
// its object's rect transform, so canvas walks find it directly.
//
// Its mesh is its quads as vertices (OnPopulateMesh), then changed by every mesh modifier on its
// object. The canvas update builds the mesh again for a graphic marked dirty (when it is enabled,
// when its rectangle changes size, or by SetVerticesDirty); the screen picture builds it afresh
// each time it draws, since colours and texts are plain fields that change without marking.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutElement {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    bool maskable = true;
    // What it is drawn with (shared with whoever else holds it); none: the default, its texture
    // times its colour.
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object; nullptr when none draws it.
    Canvas* canvas() const;
    // Sizes the rectangle to the content's own size (a sprite's pixels); nothing by default.
    virtual void SetNativeSize() {}

    // The mesh as drawn: the graphic's own, then each mesh modifier's change.
    void BuildMesh(VertexHelper& vh) const;
    // Whether a mesh modifier sits on the object (the picture then draws the mesh's triangles).
    bool HasMeshModifier() const;
    // Builds the mesh again in the next canvas update.
    void SetVerticesDirty();
    // The mesh as the last canvas update built it.
    const VertexHelper& mesh() const { return mesh_; }
    // Canvas update: builds the mesh of every live graphic marked dirty.
    static void RebuildDirtyGraphics();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // One quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh) const;

  private:
    VertexHelper mesh_;
    bool verticesDirty_ = false;
};

}  // namespace engine
