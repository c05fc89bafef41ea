/*
 * Fades a canvas group between alpha 0 and 1 and switches its input flags, raising begin and
 * complete events around each fade. Show and Hide share one pattern: stop the running tween, set
 * the visible flag, raise the begin event, then finish at once or when the new tween completes.
 * Two function-local lists serve the static calls: the enabled elements, and a text record of the
 * requests, which grows until Reset.
 */
#include "engine/anim/ui_element_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace engine {

namespace {
std::vector<UIElementAnimation*>& Enabled() {
    static std::vector<UIElementAnimation*> list;
    return list;
}
std::vector<std::string>& Requests() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

// Adds the canvas group when the object has none, so callers use the result without a null test.
CanvasGroup* UIElementAnimation::Group() {
    auto* g = GetComponent<CanvasGroup>();
    return g ? g : gameObject()->AddComponent<CanvasGroup>();
}

void UIElementAnimation::Awake() {
    Group();
}

void UIElementAnimation::Start() {
    if (!initialized_) Initialize();
}

void UIElementAnimation::OnEnable() {
    Enabled().push_back(this);
}

void UIElementAnimation::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void UIElementAnimation::Initialize() {
    // Set before anything else, so that Start skips a second run once a caller has initialized the
    // element.
    initialized_ = true;
    if (startHidden) {
        tween::Tweens::Kill(Group());
        // The hidden state is written directly rather than through Hide, so no hide event is
        // raised here.
        visible_ = false;
        CanvasGroup* g = Group();
        g->alpha = 0;
        g->blocksRaycasts = false;
        g->interactable = false;
    }
    if (animateAtStart) Show();
}

void UIElementAnimation::Show(bool instant) {
    CanvasGroup* g = Group();
    tween::Tweens::Kill(g);
    // Changed before the event, so a handler of onShowBegin already reads isVisible() as true.
    // Input is switched on only in finish, once the fade is over.
    visible_ = true;
    onShowBegin.Invoke();
    // The fade can outlast the element, so finish tests this Ref instead of trusting a raw
    // pointer.
    Ref<UIElementAnimation> self(this);
    auto finish = [self] {
        if (!self) return;
        CanvasGroup* group = self->Group();
        group->alpha = 1;
        group->blocksRaycasts = true;
        group->interactable = true;
        self->onShowComplete.Invoke();
    };
    if (instant || showDuration <= 0) {
        finish();
        return;
    }
    tween::Fade(g, 1.0f, showDuration)->OnComplete(finish);
}

void UIElementAnimation::Hide(bool instant) {
    CanvasGroup* g = Group();
    tween::Tweens::Kill(g);
    visible_ = false;
    // A hiding element takes no more input.
    g->blocksRaycasts = false;
    g->interactable = false;
    onHideBegin.Invoke();
    Ref<UIElementAnimation> self(this);
    auto finish = [self] {
        if (!self) return;
        self->Group()->alpha = 0;
        self->onHideComplete.Invoke();
    };
    // On this path both hide events are raised before the call returns.
    if (instant || hideDuration <= 0) {
        finish();
        return;
    }
    tween::Fade(g, 0.0f, hideDuration)->OnComplete(finish);
}

void UIElementAnimation::ShowElements(const std::string& name, const std::string& category) {
    Requests().push_back("show " + name + " " + category);
    // Elements are taken first: a show handler may enable or disable others.
    std::vector<Ref<UIElementAnimation>> found;
    for (UIElementAnimation* e : Enabled()) {
        if (e->elementName == name && e->elementCategory == category) found.emplace_back(e);
    }
    for (auto& e : found) {
        // Tested again because a handler run by an earlier Show may have destroyed this element;
        // one that was merely disabled is still shown.
        if (e) e->Show();
    }
}

void UIElementAnimation::HideElements(const std::string& name, bool instant) {
    Requests().push_back("hide " + name + (instant ? " instant" : ""));
    std::vector<Ref<UIElementAnimation>> found;
    for (UIElementAnimation* e : Enabled()) {
        // Category plays no part in hiding: a matching name is enough.
        if (e->elementName == name) found.emplace_back(e);
    }
    for (auto& e : found) {
        if (e) e->Hide(instant);
    }
}

const std::vector<std::string>& UIElementAnimation::requests() {
    return Requests();
}

void UIElementAnimation::Reset() {
    Requests().clear();
}

}  // namespace engine
