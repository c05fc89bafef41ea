// AnswerItemB: the answer style with a vote bar. After a tap each button of the message shows the
// share of players who picked it, fills its bar, fades out and removes itself.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/levels/answer_item.h"

namespace Halvane::Game {

class AnswerItemB : public AnswerItem {
  public:
    // Set in the template. m_Texts: 0 shown when this answer was picked, 1 when it was not.
    std::vector<engine::Ref<engine::Text>> m_Texts;
    // 0 the picked bar's frame, 1 its fill, 2 the other bar's frame, 3 its fill, 4 the picked marker.
    std::vector<engine::Ref<engine::Image>> percentageImages;
    // The share of the picked and of the other bar.
    std::vector<engine::Ref<engine::Text>> percentageTexts;
    bool isChecked = false;

    void Init(const LevelRow& row) override;
    void OnBtnClickMethod() override;
    void ShowPercentage(int percentage) override;

  private:
    void DestroySelf();
};

}  // namespace Halvane::Game
