// Small builders for canvas tests: a screen-sized root canvas (750 x 1334, scale 1, with a
// raycaster) and rectangles and images placed by their centre; a graphic's mesh as drawn.
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ui_test {

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* c = go->AddComponent<engine::Canvas>();
    c->sortingOrder(sortingOrder);
    if (parent) c->overrideSorting = true;
    go->AddComponent<engine::GraphicRaycaster>();
    if (parent) {
        // A nested canvas fills its parent.
        auto* rt = engine::AsRectTransform(go);
        rt->anchorMin({0, 0});
        rt->anchorMax({1, 1});
        rt->sizeDelta({0, 0});
    }
    return c;
}

// A rectangle of `size` whose centre is `center` pixels from the parent's centre.
inline engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent,
                                       engine::Vector2 size, engine::Vector2 center = {}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = engine::AsRectTransform(go);
    rt->sizeDelta(size);
    rt->anchoredPosition(center);
    return rt;
}

inline engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                engine::Vector2 center = {}) {
    return MakeRect(name, parent, size, center)->gameObject()->AddComponent<engine::Image>();
}

// A scroll view of `viewSize` whose content of `contentSize` hangs from the view's top edge.
inline engine::ScrollRect* MakeScrollView(engine::GameObject* parent, engine::Vector2 viewSize,
                                          engine::Vector2 contentSize) {
    engine::Image* view = MakeImage("View", parent, viewSize);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeRect("Content", view->gameObject(), contentSize);
    content->pivot({0.5f, 1});
    content->anchorMin({0.5f, 1});
    content->anchorMax({0.5f, 1});
    scroll->content = content;
    return scroll;
}

// The graphic's mesh as drawn, as a triangle stream.
inline std::vector<engine::UIVertex> MeshStream(const engine::Graphic& graphic) {
    engine::VertexHelper vh;
    graphic.BuildMesh(vh);
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    return stream;
}

// The screen point of a position relative to the centre of a screen-sized overlay canvas.
inline engine::Vector2 Screen(engine::Vector2 fromCenter) {
    return {375 + fromCenter.x, 667 + fromCenter.y};
}

}  // namespace ui_test
