#include "app/demo_scene.h"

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

RectTransform* Node(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = AsRectTransform(go);
    rt->sizeDelta(size);
    return rt;
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
            Vector2 size) {
    auto* t = Node(name, parent, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// A widget's label filling its rectangle.
Text* Caption(GameObject* widget, const std::string& text) {
    Text* t = Label("Text", widget, text, 32, {0, 0});
    auto* rt = t->rectTransform();
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    return t;
}

void Build(Scene&) {
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("DemoCanvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();

    RectTransform* panel = Node("DemoPanel", canvasGo, {0, 0});
    panel->anchorMin({0, 0});
    panel->anchorMax({1, 1});
    panel->gameObject()->AddComponent<Image>()->raycastTarget = false;
    auto* layout = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {60, 60, 200, 60};
    layout->spacing = 40;
    layout->childControlWidth = true;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* controller = panel->gameObject()->AddComponent<DemoController>();

    Label("Title", panel->gameObject(), "Welcome to Wendrix", 48, {0, 80});
    controller->status = Label("Status", panel->gameObject(), "", 36, {0, 60});
    controller->Show();

    GameObject* count = Node("CountButton", panel->gameObject(), {0, 100})->gameObject();
    count->AddComponent<Image>();
    count->AddComponent<Button>()->onClick += Bind(controller, &DemoController::OnCount);
    Caption(count, "Count");

    GameObject* reset = Node("ResetButton", panel->gameObject(), {0, 100})->gameObject();
    reset->AddComponent<Image>();
    reset->AddComponent<Button>()->onClick += Bind(controller, &DemoController::OnReset);
    Caption(reset, "Reset");

    GameObject* sound = Node("SoundToggle", panel->gameObject(), {0, 100})->gameObject();
    sound->AddComponent<Image>();
    auto* toggle = sound->AddComponent<Toggle>();
    Caption(sound, "Sound");
    toggle->onValueChanged += Bind(controller, &DemoController::OnSound);

    controller->hint = Label("Hint", panel->gameObject(), "Tap a button, or press back", 28, {0, 60});
}

}  // namespace

const std::string& DemoSceneName() {
    static const std::string name = "Demo";
    return name;
}

void RegisterDemoScene() {
    SceneManager::RegisterScene(DemoSceneName(), Build);
}

}  // namespace app
