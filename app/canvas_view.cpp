#include "app/canvas_view.h"

#include "app/tap_probe.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

struct Item {
    std::string line;
    // A button or toggle: the widget and the part of it that shows on the screen.
    GameObject* widget = nullptr;
    Rect area;
    std::optional<engine::Vector2> tapPoint;
};

struct Section {
    std::string name;
    GameObject* opener = nullptr;
    int sortingOrder = 0;
    int sequence = 0;
    std::vector<Item> items;
    // Takes taps meant for a widget of a panel below.
    bool covers = false;
};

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

void Walk(GameObject* go, engine::UICamera* cam, std::vector<Section>& sections, size_t current,
          int& sequence) {
    if (go->IsDestroyed() || !go->activeSelf()) return;
    RectTransform* rt = engine::AsRectTransform(go);
    if (rt) {
        if (engine::Canvas* c = rt->canvasRole(); c && (c->overrideSorting || c->isRootCanvas())) {
            sections.push_back(Section{go->name(), go, c->sortingOrder(), sequence++, {}, false});
            current = sections.size() - 1;
        }
        auto* selectable = go->GetComponent<engine::Selectable>();
        auto* button = dynamic_cast<engine::Button*>(selectable);
        auto* toggle = dynamic_cast<engine::Toggle*>(selectable);
        Rect where;
        if ((button || toggle) && selectable->isActiveAndEnabled()) {
            if (Shows(rt, cam, &where)) {
                std::string label;
                CollectLabel(go, cam, label);
                if (label.empty()) label = go->name();
                std::string line = toggle ? std::string(toggle->isOn() ? "[x] " : "[ ] ") + label : label;
                if (!selectable->IsInteractable()) line += " (disabled)";
                sections[current].items.push_back({line, go, where, {}});
            }
            return;
        }
        if (auto* t = go->GetComponent<engine::Text>(); VisibleText(t, cam)) {
            std::string s = TextOf(t);
            if (!s.empty()) sections[current].items.push_back({s, nullptr, {}, {}});
        }
    }
    for (size_t i = 0; i < go->childCount(); ++i)
        Walk(go->GetChild(i), cam, sections, current, sequence);
}

// The section an object is drawn in: that of the nearest object above it that opened one.
Section* SectionOf(const GameObject* go, std::vector<Section>& sections) {
    for (; go; go = go->parent()) {
        for (Section& s : sections) {
            if (s.opener == go) return &s;
        }
    }
    return nullptr;
}

// Finds where a tap on the widget reaches it: the middle of its visible part first, then a grid
// over that part, so that a widget partly covered is still offered. When no point reaches it,
// answers why (from the middle) and marks the panel that takes the tap instead.
std::optional<engine::Vector2> FindTapPoint(const Item& item, std::vector<Section>& sections,
                                            const Section& own, std::string& why) {
    const Rect& a = item.area;
    engine::Vector2 middle = a.center();
    TapReach first = ProbeTap(middle);
    if (first.clicked == item.widget) return middle;
    constexpr float kFractions[] = {1.0f / 6, 0.5f, 5.0f / 6};
    for (float fy : kFractions) {
        for (float fx : kFractions) {
            if (fx == 0.5f && fy == 0.5f) continue;
            engine::Vector2 p{a.x + a.width * fx, a.y + a.height * fy};
            if (ProbeTap(p).clicked == item.widget) return p;
        }
    }
    if (!first.hit) {
        why = "a tap there reaches nothing";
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

}  // namespace

CanvasSnapshot CaptureCanvas() {
    std::vector<engine::Canvas*> roots;
    for (engine::Canvas* c : engine::Canvas::enabledCanvases()) {
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy()) roots.push_back(c);
    }
    std::vector<Section> sections;
    int sequence = 0;
    for (engine::Canvas* root : roots) {
        sections.push_back(Section{});  // a placeholder, replaced when the root opens its section
        size_t placeholder = sections.size() - 1;
        Walk(root->gameObject(), root->eventCamera(), sections, placeholder, sequence);
    }
    FindTapPoints(sections);
    std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.sequence > b.sequence;
    });
    CanvasSnapshot snap;
    std::ostringstream out;
    for (const Section& s : sections) {
        if (s.items.empty() && !s.covers) continue;
        out << "== " << s.name << " ==\n";
        if (s.items.empty()) out << "(covers the panels below)\n";
        for (const Item& item : s.items) {
            if (item.tapPoint) {
                snap.targets.push_back({item.line, *item.tapPoint});
                out << "[" << snap.targets.size() << "] ";
            }
            out << item.line << "\n";
        }
    }
    snap.text = out.str();
    return snap;
}

}  // namespace app
