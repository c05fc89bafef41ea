/*
 * Builds a small interface in code: a panel that fills the canvas, a vertical layout that stacks
 * its children, and one controller component on that panel. The controller keeps the tap count and
 * references to two labels. Widget events are bound to its methods, which rewrite the text of
 * those labels. Registration hands the build function to SceneManager under the scene's name.
 */
#include "app/demo_scene.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace app {

namespace {

using namespace engine;

// The demo's behaviour: counts taps, resets, reports the toggle and the back key.
class DemoController : public Component {
  public:
    // Build assigns both labels only after this component has been added, so each use tests the
    // reference first.
    Ref<Text> status;
    Ref<Text> hint;
    int count = 0;

    void Show() {
        if (status) status->text = "Tapped " + std::to_string(count) + (count == 1 ? " time" : " times");
    }
    void OnCount() {
        ++count;
        Show();
    }
    void OnReset() {
        count = 0;
        Show();
    }
    void OnSound(bool on) {
        if (hint) hint->text = on ? "Sound is on" : "Sound is off";
    }

  protected:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape) && hint) hint->text = "Back pressed: nothing to close";
    }
};

// The demo's palette.
constexpr Color kBackground{0.12f, 0.16f, 0.27f};
constexpr Color kText{0.95f, 0.96f, 0.98f};
constexpr Color kMuted{0.66f, 0.71f, 0.80f};
constexpr Color kAccent{1.0f, 0.78f, 0.34f};
constexpr Color kLight{0.91f, 0.93f, 0.96f};
constexpr Color kDeep{0.23f, 0.29f, 0.42f};
constexpr const char* kRoundedRect = "UI/Common/RoundedRect";

// The object is created with a RectTransform from the start, so the result can be sized at once
// without a check.
RectTransform* Node(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = AsRectTransform(go);
    rt->sizeDelta(size);
    return rt;
}

// A label is no raycast target, so a caption lying over its button or toggle does not catch the
// tap meant for the plate below.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Vector2 size,
            Color color) {
    auto* t = Node(name, parent, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// A widget's label filling its rectangle.
Text* Caption(GameObject* widget, const std::string& text, Color color) {
    // With the anchors at the parent's two corners, the size is an addition to the parent's
    // rectangle, so {0, 0} makes the caption exactly as large as the widget.
    Text* t = Label("Text", widget, text, 32, {0, 0}, color);
    auto* rt = t->rectTransform();
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    return t;
}

// A rounded, sliced plate of `color` (plain when the sprite is missing from the package).
Image* Plate(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    image->sprite = Resources::Load<Sprite>(kRoundedRect);
    image->type = Image::Type::Sliced;
    image->color = color;
    return image;
}

// The width is given as 0 because the panel's layout group controls the widths of its children;
// the height is 100.
GameObject* Widget(const std::string& name, GameObject* parent, Color color) {
    GameObject* go = Node(name, parent, {0, 100})->gameObject();
    Plate(go, color);
    return go;
}

void Build(Scene&) {
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("DemoCanvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();

    RectTransform* panel = Node("DemoPanel", canvasGo, {0, 0});
    panel->anchorMin({0, 0});
    panel->anchorMax({1, 1});
    auto* background = panel->gameObject()->AddComponent<Image>();
    background->raycastTarget = false;
    background->color = kBackground;
    auto* layout = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {60, 60, 200, 60};
    layout->spacing = 40;
    layout->childControlWidth = true;
    layout->childAlignment = TextAnchor::UpperCenter;
    // Added before the labels and widgets, since they are stored in it or bound to it as they are
    // made.
    auto* controller = panel->gameObject()->AddComponent<DemoController>();

    Label("Title", panel->gameObject(), "Welcome to <b><color=#FFC857>Wendrix</color></b>", 48, {0, 80},
          kText);
    controller->status = Label("Status", panel->gameObject(), "", 36, {0, 60}, kMuted);
    // Must follow the assignment of the status label, as Show does nothing without it. With the
    // count at 0 it replaces the empty text by "Tapped 0 times".
    controller->Show();

    GameObject* count = Widget("CountButton", panel->gameObject(), kAccent);
    count->AddComponent<Button>()->onClick += Bind(controller, &DemoController::OnCount);
    Caption(count, "<b>Count</b>", kBackground);

    GameObject* reset = Widget("ResetButton", panel->gameObject(), kLight);
    reset->AddComponent<Button>()->onClick += Bind(controller, &DemoController::OnReset);
    Caption(reset, "Reset", kBackground);

    GameObject* sound = Widget("SoundToggle", panel->gameObject(), kDeep);
    auto* toggle = sound->AddComponent<Toggle>();
    Caption(sound, "Sound", kText);
    RectTransform* check = Node("Checkmark", sound, {56, 56});
    // Both anchors are the same point, the middle of the left edge, so the mark keeps its 56 by 56
    // size however wide the toggle becomes, and its position is measured from that edge.
    check->anchorMin({0, 0.5f});
    check->anchorMax({0, 0.5f});
    check->anchoredPosition({60, 0});
    auto* mark = check->gameObject()->AddComponent<Image>();
    mark->sprite = Resources::Load<Sprite>("UI/Common/Check");
    mark->color = kAccent;
    mark->raycastTarget = false;
    toggle->graphic = mark;
    // The starting state is set before OnSound is bound, so building the scene does not report a
    // change of the sound.
    toggle->isOn(false);
    toggle->onValueChanged += Bind(controller, &DemoController::OnSound);

    // Created last, so it comes after the widgets in the layout. Until this assignment OnSound and
    // Update leave the hint alone.
    controller->hint = Label("Hint", panel->gameObject(), "Tap a button, or press back", 28, {0, 60}, kMuted);
}

}  // namespace

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::string& DemoSceneName() {
    static const std::string name = "Demo";
    return name;
}

void RegisterDemoScene() {
    SceneManager::RegisterScene(DemoSceneName(), Build);
}

}  // namespace app
