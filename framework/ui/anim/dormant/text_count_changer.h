// TextCountChanger: a label that shows a count and pops (grows and settles) when a positive count
// changes with animation.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/text.h"

namespace Velorn {

class TextCountChanger : public engine::Component {
  public:
    // The label; when empty, the text on the same object.
    engine::Ref<engine::Text> m_Label;

    void SetCount(int count, bool anim);
    int count() const { return m_Count; }

  protected:
    void Awake() override;

  private:
    void Pop();

    int m_Count = -1;
    engine::tween::SequencePtr m_Tweener;
};

}  // namespace Velorn
