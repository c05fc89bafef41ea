#include "platform/ads/ad_screen.h"

#include "engine/input/input.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace platform {
namespace {

using namespace engine;

// Above every panel of the game, whose canvases sort far below this.
constexpr int kScreenOrder = 30000;
// Below kScreenOrder, so a full-screen ad covers the strips as well.
constexpr int kStripOrder = 29000;

RectTransform* Node(const std::string& name, GameObject* parent) {
    return AsRectTransform(GameObject::CreateWith<RectTransform>(name, parent));
}

// Anchors on opposite corners with a zero sizeDelta give the node its parent's size, and it
// follows when the parent is resized.
void Fill(RectTransform* rt) {
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
}

Text* Label(GameObject* parent, const std::string& text, int fontSize) {
    RectTransform* rt = Node("Text", parent);
    Fill(rt);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = Color(1, 1, 1, 1);
    t->alignment = TextAnchor::MiddleCenter;
    // The text takes no pointer hits, so a press on the word "close" lands on the button's own
    // image.
    t->raycastTarget = false;
    return t;
}

GameObject* CanvasRoot(const std::string& name, int order) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    // A scene change must not remove an ad that is still showing.
    Object::DontDestroyOnLoad(go);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder(order);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return go;
}

// Ends the screen when its time is over.
class AdScreenTimer : public Component {
  public:
    // Unscaled seconds. Open sets it right after adding the component; left at 0, the first Update
    // would end the screen.
    double endsAt = 0;

  protected:
    void Update() override {
        if (Time::unscaledTime() >= endsAt) End(true);
    }

  public:
    static void End(bool watchedToEnd);
};

struct ScreenState {
    Ref<GameObject> root;
    std::function<void(bool)> onEnd;
    std::map<std::string, Ref<GameObject>> strips;
};

// Made on first use and kept for the process, so the pointer held by the reset hook stays valid. A
// reset drops the callback without running it.
ScreenState& S() {
    static ScreenState* state = [] {
        auto* s = new ScreenState();
        ResetHooks::AddPersistent([s] {
            s->root = nullptr;
            s->onEnd = nullptr;
            Input::SetPointerTakenByOverlay(false);
            s->strips.clear();
        });
        return s;
    }();
    return *state;
}

void AdScreenTimer::End(bool watchedToEnd) {
    ScreenState& s = S();
    if (GameObject* root = s.root.get()) Object::Destroy(root);
    s.root = nullptr;
    Input::SetPointerTakenByOverlay(false);
    // The callback is taken out and the state emptied first, so onEnd runs once, sees IsOpen() as
    // false and may open the next ad itself.
    std::function<void(bool)> onEnd = std::move(s.onEnd);
    s.onEnd = nullptr;
    if (onEnd) onEnd(watchedToEnd);
}

}  // namespace

void AdScreen::Open(const std::string& title, float duration, std::function<void(bool watchedToEnd)> onEnd) {
    // A second ad never covers the first: the first ends as closed.
    if (IsOpen()) AdScreenTimer::End(false);
    GameObject* root = CanvasRoot("[AdScreen]", kScreenOrder);
    RectTransform* panel = Node("Ad", root);
    Fill(panel);
    auto* background = panel->gameObject()->AddComponent<Image>();
    background->color = Color(0.05f, 0.05f, 0.08f, 1);
    Label(panel->gameObject(), title, 48);
    RectTransform* close = Node("Close", panel->gameObject());
    // Anchors and pivot share the top right corner, so the offset is a 20 unit margin: on a 750
    // wide canvas the button spans x 530 to 730.
    close->anchorMin({1, 1});
    close->anchorMax({1, 1});
    close->pivot({1, 1});
    close->sizeDelta({200, 100});
    close->anchoredPosition({-20, -20});
    close->gameObject()->AddComponent<Image>()->color = Color(0.3f, 0.3f, 0.35f, 1);
    close->gameObject()->AddComponent<Button>()->onClick += [] { AdScreen::Close(); };
    Label(close->gameObject(), "close", 32);
    auto* timer = root->AddComponent<AdScreenTimer>();
    timer->endsAt = static_cast<double>(Time::unscaledTime()) + duration;
    S().root = root;
    S().onEnd = std::move(onEnd);
    // On a phone the ad is another app in front of the game: a finger on it never reaches the
    // game's world below.
    Input::SetPointerTakenByOverlay(true);
}

bool AdScreen::IsOpen() {
    return static_cast<bool>(S().root);
}

void AdScreen::Close() {
    if (IsOpen()) AdScreenTimer::End(false);
}

void AdStrip::Show(const std::string& unitId, const std::string& text, Place place) {
    // Showing a unit again replaces its strip, so a unit has one at most.
    Hide(unitId);
    GameObject* root = CanvasRoot("[AdStrip] " + unitId, kStripOrder);
    RectTransform* strip = Node("Strip", root);
    // The same y serves as anchor and pivot, which keeps the strip inside the screen. At a height
    // of 1334, Top covers 1234 to 1334 and Middle covers 542 to 792.
    float y = place == Place::Top ? 1.0f : place == Place::Middle ? 0.5f : 0.0f;
    strip->anchorMin({0, y});
    strip->anchorMax({1, y});
    strip->pivot({0.5f, y});
    strip->sizeDelta({0, place == Place::Middle ? kMRecHeight : kBannerHeight});
    auto* image = strip->gameObject()->AddComponent<Image>();
    image->color = Color(1, 1, 1, 0.2f);
    image->raycastTarget = false;
    Label(strip->gameObject(), text, 28);
    S().strips[unitId] = root;
}

void AdStrip::Hide(const std::string& unitId) {
    auto it = S().strips.find(unitId);
    if (it == S().strips.end()) return;
    if (GameObject* root = it->second.get()) Object::Destroy(root);
    S().strips.erase(it);
}

bool AdStrip::IsShown(const std::string& unitId) {
    auto it = S().strips.find(unitId);
    return it != S().strips.end() && it->second;
}

}  // namespace platform
