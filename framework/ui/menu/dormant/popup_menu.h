// PopupMenu: the expandable menu whose sub-buttons the owner adds one by one, each with a label
// (its child text "Text") and a click listener; an arrow image turns as the menu opens and closes.
#pragma once
#include <string>

#include "engine/ui/image.h"
#include "framework/ui/menu/dormant/popup_menu_base.h"

namespace Velorn {

class PopupMenu : public PopupMenuBase {
  public:
    using ClickListener = engine::Event<void()>::Handler;

    engine::Ref<engine::Image> m_DirImage;

    // False when every child is in use; otherwise the next child (from the last backwards) gets
    // `name` and, in place of its click listeners, `l` when given.
    bool AddSubButton(const std::string& name, const ClickListener& l);
    // The same without a label: the sub-button's node, or null when all are in use.
    engine::Transform* AddCustomSubButton(const ClickListener& l);
    // The children are used again from the last one.
    void ResetSubButtons() { m_ButtonCount = 0; }
    void controllerButtonText(const std::string& value);

  protected:
    float FirstOffset() const override { return 5; }
    void OnMenuMoved(bool popped, float duration) override {
        RotateDirImage(popped ? 180.0f : 0.0f, duration);
    }

  private:
    engine::Transform* TakeSubButton(const ClickListener& l);
    void RotateDirImage(float angle, float duration);
};

}  // namespace Velorn
