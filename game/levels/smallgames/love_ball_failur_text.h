// LoveBall_FailurText: the text that pops up when the love-ball game resets: it grows from nothing
// in half a second, then fades out over two. Invisible until the first reset; a reset during the
// animation starts it again. It hears the reset from its first frame until it is destroyed.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object_array.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"

namespace Halvane::Game {

class LoveBall_FailurText : public engine::Component {
  public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kFadeSeconds = 2;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    void Restart(int key, const engine::ObjectArray& param);

  protected:
    void Start() override;

  private:
    engine::tween::SequencePtr m_Showing;
};

}  // namespace Halvane::Game
