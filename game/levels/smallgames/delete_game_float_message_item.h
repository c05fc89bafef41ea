// DeleteGameFloatMessageItem: a floating text of the delete-messages scene. On OnShowFloatMessage
// (payload: the text and a callback without arguments) it blocks taps, floats from StartPos to
// EndPos over EffectTime, hides and runs the callback. Idle unless that event is sent; its
// listener goes with it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class DeleteGameFloatMessageItem : public engine::Component {
  public:
    engine::Ref<engine::Text> m_Text;
    engine::Vector2 StartPos;
    engine::Vector2 EndPos;
    float EffectTime = 1.0f;
    engine::Ref<engine::RectTransform> RootRT;
    engine::Ref<engine::Image> SelfImg;

    void OnShowFloatMessage(int key, const engine::ObjectArray& param);

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
