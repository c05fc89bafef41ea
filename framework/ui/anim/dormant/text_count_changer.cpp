/*
 * Writes a count into a label and plays a scale pop on the object for animated changes.
 */
#include "framework/ui/anim/dormant/text_count_changer.h"

#include <string>

#include "engine/tween/shortcuts.h"

namespace Velorn {

using namespace engine::tween;

void TextCountChanger::Awake() {
    if (!m_Label) m_Label = GetComponent<engine::Text>();
}

void TextCountChanger::SetCount(int count, bool anim) {
    // The old count decides: the initial -1 and a 0 do not pop, while going from 5 to 6 does.
    if (m_Count > 0 && anim) Pop();
    m_Count = count;
    if (engine::Text* label = m_Label.get()) label->text = std::to_string(count);
}

void TextCountChanger::Pop() {
    // Two sequences would otherwise scale the same node at once.
    if (m_Tweener) m_Tweener->Kill();
    engine::Transform* node = transform();
    m_Tweener = NewSequence();
    m_Tweener->Append(Scale(node, 1.2f, 0.3f))
        ->Append(Scale(node, 1.0f, 0.2f))
        ->SetTarget(node)
        ->OnComplete(TweenCallback::Guarded(this, [this] { m_Tweener = nullptr; }));
}

}  // namespace Velorn
