// AnswerItem: one answer button of the chat. A tap reports the answer (analytics
// "gt_level_uniqueid") and hands its row to the chat level panel through the game event
// OnUserClickAnswerBtn. AnswerItemB is the answer style that shows a vote share after the tap. A
// component of the answer templates, made under the panel's answer container.
#pragma once
#include <array>
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/levels/chat_script.h"

namespace Halvane::Game {

class AnswerItem : public engine::Component {
  public:
    // Set in the template.
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Button> m_Btn;
    // 0: the normal look, 1: the alternative one.
    std::array<std::shared_ptr<engine::Sprite>, 2> m_Sprite_AB;
    engine::Ref<engine::Image> m_Image;
    LevelRow m_LevelData;

    // Shows the row's text; the button's only listener becomes this item's (overridable) tap.
    virtual void Init(const LevelRow& row);
    virtual void OnBtnClickMethod();
    virtual void ShowPercentage(int percentage) {}
    // true: the normal look.
    void isNomal(bool value);
};

}  // namespace Halvane::Game
