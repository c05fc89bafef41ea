// UIElementAnimation: the show-and-hide animation of a named user-interface element (a panel or a
// part of one): it fades the element's canvas group in or out and tells its four events when each
// animation begins and ends. Elements are addressed by name (and category) through the static
// calls, which are also recorded. A component of the element's object; enabled elements are listed.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/delegate.h"

namespace engine {

class CanvasGroup;

class UIElementAnimation : public Component {
  public:
    static constexpr const char* kDefaultCategory = "Uncategorized";

    std::string elementName;
    std::string elementCategory = kDefaultCategory;
    bool startHidden = false;
    bool animateAtStart = false;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;

    Event<void()> onShowBegin;
    Event<void()> onShowComplete;
    Event<void()> onHideBegin;
    Event<void()> onHideComplete;

    bool isVisible() const { return visible_; }
    // Applies the start settings: hidden at once when startHidden, then shown when animateAtStart.
    // Runs by itself on the first frame unless called before.
    void Initialize();
    void Show(bool instant = false);
    void Hide(bool instant = false);

    // Every enabled element of that name (and category) shows, or hides.
    static void ShowElements(const std::string& name, const std::string& category = kDefaultCategory);
    static void HideElements(const std::string& name, bool instant = false);
    // What the static calls were asked, in order: "show NAME CATEGORY", "hide NAME" or "hide NAME instant".
    static const std::vector<std::string>& requests();
    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    CanvasGroup* Group();
    bool visible_ = true;
    bool initialized_ = false;
};

}  // namespace engine
