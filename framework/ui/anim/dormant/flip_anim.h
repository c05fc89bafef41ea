// FlipAnim: flips between two pages: the front one folds away along X, then the back one unfolds
// in its place; the next flip goes back.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"

namespace Velorn {

class FlipAnim : public engine::Component {
  public:
    engine::Ref<engine::Transform> m_FrontPage;
    engine::Ref<engine::Transform> m_BackPage;

    // Each half takes `duration`. Nothing happens while a page is missing.
    void FlipPage(engine::tween::Ease ease, float duration);
    void FlipPage();
};

}  // namespace Velorn
