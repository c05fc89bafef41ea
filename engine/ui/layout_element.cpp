/*
 * Works out an object's layout sizes by asking its enabled components, and decides whether its
 * parent's layout counts it. Every size query goes through one search that differs only in the
 * kind of size, the axis and the fallback.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

// Axis 0 asks for the width, any other value for the height.
float Ask(const ILayoutElement* e, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min:
            return axis == 0 ? e->minWidth() : e->minHeight();
        case Kind::Preferred:
            return axis == 0 ? e->preferredWidth() : e->preferredHeight();
        case Kind::Flexible:
            return axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
    }
    return -1;
}

// A LayoutElement's own answer wins over what the other components say.
float Size(const RectTransform* rt, Kind kind, int axis, float fallback) {
    const GameObject* go = rt->gameObject();
    // Stays at -1 until a component gives an answer of 0 or more, which tells "no say" apart from
    // a real size of 0.
    float fromElement = -1;
    float fromOthers = -1;
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e) continue;
        float v = Ask(e, kind, axis);
        if (dynamic_cast<LayoutElement*>(c))
            fromElement = std::max(fromElement, v);
        else
            fromOthers = std::max(fromOthers, v);
    }
    // Zero is an answer too: a LayoutElement with 0 beats a text that asks for 120, while one left
    // at -1 lets the 120 through.
    if (fromElement >= 0) return fromElement;
    if (fromOthers >= 0) return fromOthers;
    return fallback;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return Size(rt, Kind::Min, axis, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    Rect r = rt->rect();
    return Size(rt, Kind::Preferred, axis, axis == 0 ? r.width : r.height);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Size(rt, Kind::Flexible, axis, 0);
}

bool LayoutUtility::TakesPart(const RectTransform* rt) {
    const GameObject* go = rt->gameObject();
    if (go->IsDestroyed() || !go->activeInHierarchy()) return false;
    auto* e = go->GetComponent<LayoutElement>();
    // A disabled LayoutElement does not keep its object out, even with ignoreLayout set.
    return !(e && e->isActiveAndEnabled() && e->ignoreLayout);
}

}  // namespace engine
