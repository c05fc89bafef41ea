/*
 * Hands out the existing children of m_ContextRoot as sub-buttons and labels them; it creates no
 * nodes. m_ButtonCount is both the number in use and the cursor to the next free child, and the
 * base class's Move reads it to decide which children slide and which are hidden. Adding a button
 * neither places nor shows it; the next Pop does.
 */
#include "framework/ui/menu/dormant/popup_menu.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/ui/dormant/ui_finder.h"

namespace Velorn {

namespace {
constexpr const char* kLabelName = "Text";
}

engine::Transform* PopupMenu::TakeSubButton(const ClickListener& l) {
    engine::Transform* root = m_ContextRoot.get();
    if (!root) return nullptr;
    engine::GameObject* holder = root->gameObject();
    int count = static_cast<int>(holder->childCount());
    if (m_ButtonCount >= count) return nullptr;
    // Same order as in Move, from the last child: of five, the first call takes index 4, the next
    // index 3.
    engine::GameObject* child = holder->GetChild(static_cast<size_t>(count - 1 - m_ButtonCount));
    ++m_ButtonCount;
    if (auto* button = child->GetComponent<engine::Button>()) {
        // A child reused after ResetSubButtons would otherwise still fire its former listener.
        button->onClick.Clear();
        if (l) button->onClick += l;
    }
    return child->transform();
}

bool PopupMenu::AddSubButton(const std::string& name, const ClickListener& l) {
    engine::Transform* node = TakeSubButton(l);
    if (!node) return false;
    // A child without the label still counts as added.
    if (auto* label = UIFinder::Find<engine::Text>(node, kLabelName)) label->text = name;
    return true;
}

engine::Transform* PopupMenu::AddCustomSubButton(const ClickListener& l) {
    return TakeSubButton(l);
}

void PopupMenu::controllerButtonText(const std::string& value) {
    engine::Button* button = m_ControllerButton.get();
    if (!button) return;
    if (auto* label = UIFinder::Find<engine::Text>(button->gameObject(), kLabelName)) label->text = value;
}

void PopupMenu::RotateDirImage(float angle, float duration) {
    engine::Image* arrow = m_DirImage.get();
    if (!arrow) return;
    // Stops a turn still running from an earlier tap, so that two tweens do not drive the same
    // arrow.
    engine::tween::Tweens::Kill(arrow->transform());
    engine::tween::LocalRotate(arrow->transform(), {0, 0, angle}, duration);
}

}  // namespace Velorn
