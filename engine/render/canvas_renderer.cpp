/*
 * Flattens the active canvas trees into a list of draw items, sorts it and paints it over a
 * picture that already holds the world. Walk goes down a root canvas's tree, handing sorting
 * layer, sorting order and clip from parent to child, while one running depth goes on through all
 * the roots. PaintCanvases then sorts by layer, order and depth and passes what is visible to
 * GraphicPainter. Render and RenderView share this path; they differ in picture size, background
 * and the roots they keep. The world has to be painted first, since nothing here is drawn beneath
 * existing pixels.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/graphic_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/world_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_camera.h"

namespace engine {

namespace {

// Layer, order and depth are the sort key, compared in that order. The clip is in picture pixels
// and has already been cut by the masks above the graphic, so painting needs no second look at the
// hierarchy.
struct DrawItem {
    const Graphic* graphic = nullptr;
    UICamera* camera = nullptr;
    PixelRect clip;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
};

// Screen points to picture pixels: scaled, rows from the top.
struct PictureMap {
    float scale = 1;
    float screenHeight = 0;

    // Screen y grows upwards and picture rows grow downwards, so y is flipped before it is scaled.
    // At scale 2 on a screen 100 high, screen point (10, 30) lands on (20, 140).
    Vector2 operator()(UICamera* camera, Vector3 world) const {
        Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, world);
        return {s.x * scale, (screenHeight - s.y) * scale};
    }
    // The map is measured instead of composed: the images of the local origin and of one unit
    // along x and y give the offset and the two axes. It therefore takes in rotation, scale and
    // camera together, and is exact at those three points.
    Affine2 LocalToPicture(const RectTransform* rt, UICamera* camera) const {
        Vector2 o = (*this)(camera, rt->TransformPoint({0, 0, 0}));
        Vector2 x = (*this)(camera, rt->TransformPoint({1, 0, 0}));
        Vector2 y = (*this)(camera, rt->TransformPoint({0, 1, 0}));
        return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
    }
};

// Collects the graphics of canvas trees in drawing order, with the clip of the masks above each.
struct Walk {
    PictureMap map;
    UICamera* camera = nullptr;
    int depth = 0;
    std::vector<DrawItem> items;

    // A mask clips to the upright box around its four corners, so a rotated mask lets through more
    // than its own outline. The extremes start inverted so that the first corner replaces all of
    // them.
    PixelRect Bounds(const RectTransform* rt) const {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& c : rt->GetWorldCorners()) {
            Vector2 p = map(camera, c);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
    }

    // The caller has to make sure that the object itself is active, because only children are
    // tested here. Layer, order and clip are passed by value, so a nested canvas or mask changes
    // them for its own subtree and not for its siblings.
    void Visit(GameObject* go, int layer, int order, PixelRect clip) {
        RectTransform* rt = AsRectTransform(go);
        if (rt) {
            if (Canvas* c = rt->canvasRole()) {
                layer = c->sortingLayerID;
                order = c->sortingOrder();
            }
            auto* mask = go->GetComponent<Mask>();
            bool masks = mask && mask->isActiveAndEnabled();
            if (Graphic* g = rt->graphicRole()) {
                // Counted for a hidden graphic too, so hiding one leaves the depth of the others
                // as it was. Parents are counted before their children and so lie beneath them.
                ++depth;
                // A camera that does not show the object's layer leaves it out (an overlay draws all).
                bool hidden = (masks && !mask->showMaskGraphic && !dynamic_cast<RectMask2D*>(mask)) ||
                              (camera && !camera->DrawsLayer(go->layer));
                if (!hidden) items.push_back({g, camera, clip, layer, order, depth});
            }
            // Cut after the object's own graphic is stored: a mask limits its children, while its
            // own graphic is limited by the masks above it. A hidden mask graphic still clips.
            if (masks) clip = clip.Cut(Bounds(rt));
        }
        for (size_t i = 0; i < go->childCount(); ++i) {
            GameObject* child = go->GetChild(i);
            if (child->IsDestroyed() || !child->activeSelf()) continue;
            Visit(child, layer, order, clip);
        }
    }
};

// Sibling indices from the scene root down.
std::vector<int> HierarchyPath(const GameObject* go) {
    // Paths compare element by element, and a path that is the start of another comes first. So
    // {0, 2} precedes {0, 2, 1}, which precedes {1}: a parent goes before its descendants, and
    // they go before its next sibling.
    std::vector<int> path;
    for (; go; go = go->parent())
        path.push_back(go->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<Canvas*> CanvasRenderer::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::enabledCanvases()) {
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        return HierarchyPath(a->gameObject()) < HierarchyPath(b->gameObject());
    });
    return roots;
}

namespace {

// The graphics of the root canvases' trees over `picture`, in the order taps reach them.
void PaintCanvases(RgbaImage& picture, float scale, float screenHeight, const std::vector<Canvas*>& roots) {
    Walk walk;
    walk.map = {scale, screenHeight};
    // Depths go on across root canvases: of two at one sorting order the later one is on top.
    for (Canvas* root : roots) {
        walk.camera = root->eventCamera();
        walk.Visit(root->gameObject(), root->sortingLayerID, root->sortingOrder(),
                   {0, 0, picture.width(), picture.height()});
    }
    // Depth decides only within one layer and order: an item of order 0 and depth 7 is painted
    // before one of order 1 and depth 2.
    std::stable_sort(walk.items.begin(), walk.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth < b.depth;
    });

    for (const DrawItem& item : walk.items) {
        const Graphic* g = item.graphic;
        float alpha = CanvasGroup::EffectiveAlpha(g->gameObject());
        if (alpha <= 0 || item.clip.empty()) continue;
        PaintContext context{picture, walk.map.LocalToPicture(g->rectTransform(), item.camera), item.clip,
                             alpha};
        GraphicPainter::Paint(*g, context);
    }
}

}  // namespace

RgbaImage CanvasRenderer::Render(float scale) {
    // Written as a negation so that NaN, which fails every comparison, also falls back to 1.
    if (!(scale > 0)) scale = 1;
    int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::width()) * scale)));
    int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::height()) * scale)));
    RgbaImage picture(width, height);
    // The world first: the canvases lie over it.
    WorldPainter::Paint(picture, scale);
    PaintCanvases(picture, scale, static_cast<float>(Screen::height()), RootsInDrawOrder());
    return picture;
}

RgbaImage CanvasRenderer::RenderView(const Camera& camera) {
    const RenderTexture* target = camera.targetTexture.get();
    int width = std::max(1, target ? target->width() : Screen::width());
    int height = std::max(1, target ? target->height() : Screen::height());
    RgbaImage picture(width, height, {0, 0, 0, 0});
    WorldPainter::PaintView(picture, camera);
    // Only a canvas that this camera shows; an overlay canvas is drawn over the screen by no camera.
    std::vector<Canvas*> roots = RootsInDrawOrder();
    // Canvases are matched by camera address. Graphics on layers the camera leaves out are dropped
    // later, in Walk::Visit.
    std::erase_if(roots, [&](Canvas* root) { return root->eventCamera() != &camera; });
    // The flip needs the height of this picture, which may be a target texture's and not the
    // screen's.
    PaintCanvases(picture, 1.0f, static_cast<float>(height), roots);
    return picture;
}

}  // namespace engine
