#include "app/canvas_view.h"

#include "app/tap_probe.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/guide/guide_input_hold.h"
#include "framework/guide/tap_through_command.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

// Where the screen picture stacks a graphic: later in this order is drawn on top.
struct DrawKey {
    int layer = 0;
    int order = 0;
    int depth = 0;
    auto operator<=>(const DrawKey&) const = default;
};

// A graphic that shows, with what of it shows; an opaque one hides what is drawn before it there.
struct Paint {
    GameObject* go;
    DrawKey key;
    Rect area;
    bool opaque;
};

struct Item {
    std::string line;
    // A button or toggle: the widget and the part of it that shows on the screen.
    GameObject* widget = nullptr;
    Rect area;
    DrawKey key;
    std::optional<engine::Vector2> tapPoint;
    // The number a tap command names it by (0: none).
    size_t number = 0;
};

struct Section {
    std::string name;
    GameObject* opener = nullptr;
    int sortingOrder = 0;
    int sequence = 0;
    std::vector<Item> items;
    // Takes taps meant for a widget of a panel below, or hides one.
    bool covers = false;
};

// At least this alpha, an image hides what lies under it.
constexpr float kOpaqueAlpha = 0.98f;

// The object's rectangle on the screen, cut to the screen and to the masks above it; empty when
// nothing of it shows.
Rect VisibleScreenRect(RectTransform* rt, engine::UICamera* cam) {
    auto screenRect = [cam](RectTransform* r) {
        auto corners = r->GetWorldCorners();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (auto& c : corners) {
            engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(cam, c);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    };
    auto cut = [](Rect a, Rect b) {
        float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    };
    Rect r = cut(screenRect(rt), Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height())));
    for (GameObject* at = rt->gameObject()->parent(); at; at = at->parent()) {
        auto* mask = at->GetComponent<engine::Mask>();
        RectTransform* mrt = engine::AsRectTransform(at);
        if (mask && mask->isActiveAndEnabled() && mrt) r = cut(r, screenRect(mrt));
    }
    return r;
}

bool Shows(RectTransform* rt, engine::UICamera* cam, Rect* where = nullptr) {
    if (engine::CanvasGroup::EffectiveAlpha(rt->gameObject()) <= 0.001f) return false;
    Rect r = VisibleScreenRect(rt, cam);
    if (where) *where = r;
    return r.width > 0 && r.height > 0;
}

std::string TextOf(engine::Text* t) {
    std::string out;
    for (const std::string& line : t->lines()) {
        if (line.empty()) continue;
        if (!out.empty()) out += ' ';
        out += line;
    }
    return out;
}

bool VisibleText(engine::Text* t, engine::UICamera* cam) {
    return t && t->isActiveAndEnabled() && t->color.a > 0.001f && Shows(t->rectTransform(), cam);
}

// The visible texts of a widget's subtree, as its label.
void CollectLabel(GameObject* go, engine::UICamera* cam, std::string& label) {
    if (go->IsDestroyed() || !go->activeSelf()) return;
    if (auto* t = go->GetComponent<engine::Text>(); VisibleText(t, cam)) {
        std::string s = TextOf(t);
        if (!s.empty()) label += (label.empty() ? "" : " ") + s;
    }
    for (size_t i = 0; i < go->childCount(); ++i)
        CollectLabel(go->GetChild(i), cam, label);
}

// The canvas trees in the order the screen picture draws them: the sections with their texts and
// widgets, and every graphic that shows.
class ViewWalk {
  public:
    std::vector<Section> sections;
    std::vector<Paint> paints;

    void Root(engine::Canvas* root) {
        cam_ = root->eventCamera();
        sections.push_back(Section{});  // a placeholder, replaced when the root opens its section
        Visit(root->gameObject(), sections.size() - 1, {root->sortingLayerID, root->sortingOrder(), 0},
              nullptr);
    }

  private:
    // `widget`: the button or toggle whose label this subtree is.
    void Visit(GameObject* go, size_t current, DrawKey key, GameObject* widget) {
        if (go->IsDestroyed() || !go->activeSelf()) return;
        if (RectTransform* rt = engine::AsRectTransform(go)) {
            if (engine::Canvas* c = rt->canvasRole()) {
                key.layer = c->sortingLayerID;
                key.order = c->sortingOrder();
                if (c->overrideSorting || c->isRootCanvas()) {
                    sections.push_back(Section{go->name(), go, c->sortingOrder(), sequence_++, {}, false});
                    current = sections.size() - 1;
                }
            }
            // What the canvas's camera does not show (the hidden layer) is out of sight; an overlay
            // shows every layer.
            bool culled = cam_ && !cam_->DrawsLayer(go->layer);
            if (engine::Graphic* g = rt->graphicRole()) AddPaint(go, g, rt, key, culled);
            key.depth = depth_;
            if (!widget && !culled) widget = AddItem(go, rt, sections[current], key);
        }
        for (size_t i = 0; i < go->childCount(); ++i)
            Visit(go->GetChild(i), current, key, widget);
    }

    void AddPaint(GameObject* go, engine::Graphic* g, RectTransform* rt, const DrawKey& at, bool culled) {
        ++depth_;
        if (culled) return;
        auto* mask = go->GetComponent<engine::Mask>();
        if (mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic &&
            !dynamic_cast<engine::RectMask2D*>(mask))
            return;
        Rect area;
        if (!Shows(rt, cam_, &area)) return;
        // As the picture paints it: tinted by the material's colour, and a shader of its own may
        // leave holes anywhere.
        const engine::Material* material = g->material.get();
        float alpha = g->color.a * (material ? material->color().a : 1) * engine::CanvasGroup::EffectiveAlpha(go);
        bool shaded = material && material->shader && material->shader->pixelProgram;
        bool opaque = !dynamic_cast<engine::Text*>(g) && !shaded && alpha >= kOpaqueAlpha;
        paints.push_back({go, {at.layer, at.order, depth_}, area, opaque});
    }

    // Answers the widget that the object is, whose subtree is then its label.
    GameObject* AddItem(GameObject* go, RectTransform* rt, Section& section, const DrawKey& key) {
        auto* selectable = go->GetComponent<engine::Selectable>();
        auto* button = dynamic_cast<engine::Button*>(selectable);
        auto* toggle = dynamic_cast<engine::Toggle*>(selectable);
        if ((button || toggle) && selectable->isActiveAndEnabled()) {
            Rect where;
            if (Shows(rt, cam_, &where)) {
                std::string label;
                CollectLabel(go, cam_, label);
                if (label.empty()) label = go->name();
                std::string line = toggle ? std::string(toggle->isOn() ? "[x] " : "[ ] ") + label : label;
                if (!selectable->IsInteractable()) line += " (disabled)";
                section.items.push_back({line, go, where, key, {}});
            }
            return go;
        }
        if (auto* t = go->GetComponent<engine::Text>(); VisibleText(t, cam_)) {
            std::string s = TextOf(t);
            if (!s.empty()) section.items.push_back({s, nullptr, VisibleScreenRect(rt, cam_), key, {}});
        }
        return nullptr;
    }

    engine::UICamera* cam_ = nullptr;
    int sequence_ = 0;
    int depth_ = 0;
};

// The section an object is drawn in: that of the nearest object above it that opened one.
Section* SectionOf(const GameObject* go, std::vector<Section>& sections) {
    for (; go; go = go->parent()) {
        for (Section& s : sections) {
            if (s.opener == go) return &s;
        }
    }
    return nullptr;
}

// Finds where a tap on the widget reaches it (its click, or a guide holding the screen that lets the
// tap through to it): the middle of its visible part first, then a grid over that part, so that a
// widget partly covered is still offered. When no point reaches it, answers why (from the middle)
// and marks the panel that takes the tap instead.
std::optional<engine::Vector2> FindTapPoint(const Item& item, std::vector<Section>& sections,
                                            const Section& own, std::string& why) {
    auto reaches = [&item](const TapReach& r) { return r.clicked == item.widget || r.guided == item.widget; };
    std::vector<engine::Vector2> points = SamplePoints(item.area);
    TapReach first = ProbeUiTap(points.front());
    if (reaches(first)) return points.front();
    for (size_t i = 1; i < points.size(); ++i) {
        if (reaches(ProbeUiTap(points[i]))) return points[i];
    }
    if (first.guided) {
        why = "the guide passes a tap there to " + first.guided->name();
        return std::nullopt;
    }
    if (!first.hit) {
        why = Velorn::GuideInputHold::holders() > 0 ? "the guide holds the screen" : "a tap there reaches nothing";
        return std::nullopt;
    }
    Section* cover = SectionOf(first.hit, sections);
    if (cover && cover != &own) {
        cover->covers = true;
        why = "covered by " + cover->name;
    } else {
        why = "covered by " + first.hit->name();
    }
    return std::nullopt;
}

// The opaque graphic drawn last over the point above `key`, outside the widget `own`; null when none.
const Paint* HiderAt(engine::Vector2 point, const DrawKey& key, const GameObject* own,
                     const std::vector<Paint>& paints) {
    const Paint* top = nullptr;
    for (const Paint& p : paints) {
        if (!p.opaque || p.key <= key || !p.area.Contains(point)) continue;
        if (own && (p.go == own || p.go->IsChildOf(own))) continue;
        if (!top || top->key < p.key) top = &p;
    }
    return top;
}

// Drops what opaque graphics above hide wholly from sight; the section that hides something covers.
void DropHidden(std::vector<Section>& sections, const std::vector<Paint>& paints) {
    for (Section& s : sections) {
        std::erase_if(s.items, [&](const Item& item) {
            const Paint* middle = nullptr;
            for (engine::Vector2 point : SamplePoints(item.area)) {
                const Paint* hider = HiderAt(point, item.key, item.widget, paints);
                if (!hider) return false;
                if (!middle) middle = hider;
            }
            if (Section* cover = SectionOf(middle->go, sections); cover && cover != &s) cover->covers = true;
            return true;
        });
    }
}

void FindTapPoints(std::vector<Section>& sections) {
    for (Section& s : sections) {
        for (Item& item : s.items) {
            if (!item.widget) continue;
            std::string why;
            item.tapPoint = FindTapPoint(item, sections, s, why);
            if (!item.tapPoint) item.line = "[-] " + item.line + " (" + why + ")";
        }
    }
}

// Numbers what a tap reaches, top panel first, as the listing shows it.
void Number(std::vector<Section>& sections, CanvasSnapshot& snap) {
    for (Section& s : sections) {
        for (Item& item : s.items) {
            if (!item.tapPoint) continue;
            snap.targets.push_back({item.line, *item.tapPoint});
            item.number = snap.targets.size();
        }
    }
}

const Item* ItemOf(const GameObject* widget, const std::vector<Section>& sections) {
    for (const Section& s : sections) {
        for (const Item& item : s.items) {
            if (item.widget == widget) return &item;
        }
    }
    return nullptr;
}

std::string GuideWaitsFor(size_t number, const std::string& label) {
    return "(the guide waits for a tap on [" + std::to_string(number) + "] " + label + ")";
}

// What each guide holding the screen waits for: the numbered widget it lets taps through to, or,
// when its node is no widget of the listing, the node itself as a target of its own.
void GuideWaits(const std::vector<Section>& sections, CanvasSnapshot& snap) {
    for (Velorn::TapThroughCommand* command : Velorn::TapThroughCommand::Watching()) {
        RectTransform* node = command->watchedNode();
        if (!node) continue;
        const Item* item = ItemOf(node->gameObject(), sections);
        if (item && item->number) {
            snap.guide.push_back(GuideWaitsFor(item->number, item->line));
            continue;
        }
        engine::Canvas* canvas = engine::Canvas::Of(node->gameObject());
        engine::UICamera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
        std::string label;
        CollectLabel(node->gameObject(), cam, label);
        if (label.empty()) label = node->gameObject()->name();
        for (engine::Vector2 point : SamplePoints(VisibleScreenRect(node, cam))) {
            if (!command->ReachesNode(point)) continue;
            snap.targets.push_back({label, point});
            snap.guide.push_back(GuideWaitsFor(snap.targets.size(), label));
            break;
        }
    }
}

}  // namespace

CanvasSnapshot CaptureCanvas() {
    ViewWalk walk;
    for (engine::Canvas* root : engine::CanvasRenderer::RootsInDrawOrder())
        walk.Root(root);
    std::vector<Section>& sections = walk.sections;
    DropHidden(sections, walk.paints);
    FindTapPoints(sections);
    std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.sequence > b.sequence;
    });
    CanvasSnapshot snap;
    for (const Paint& p : walk.paints) {
        if (p.opaque) snap.opaque.push_back({p.area, p.go->scene()});
    }
    Number(sections, snap);
    GuideWaits(sections, snap);
    std::ostringstream out;
    for (const Section& s : sections) {
        if (s.items.empty() && !s.covers) continue;
        out << "== " << s.name << " ==\n";
        if (s.items.empty()) out << "(covers the panels below)\n";
        for (const Item& item : s.items) {
            if (item.number) out << "[" << item.number << "] ";
            out << item.line << "\n";
        }
    }
    snap.text = out.str();
    return snap;
}

}  // namespace app
