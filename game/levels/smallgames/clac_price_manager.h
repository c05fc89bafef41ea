// ClacPriceManager: the price-sums game. Two prices are shown and the player types their sum on a
// keypad; a right sum shows green for a second before the next pair, and three right sums win. A
// wrong or unfinished entry shows red. It starts on its first frame (it does not wait for the
// start) and lives and dies with its scene, taking its keypad listener with it.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class ClacPriceManager : public engine::Component {
  public:
    // Further draws of a first price that was already used in this game.
    static constexpr int kRepeatDraws = 10;

    engine::Ref<engine::Text> numberAText;
    engine::Ref<engine::Text> numberBText;
    engine::Ref<engine::Text> resultText;
    int numberA = 0;
    int numberB = 0;
    int num_1_min = 0;
    int num_1_max = 0;
    int num_2_min = 0;
    int num_2_max = 0;
    // The largest sum allowed; 0 for none.
    int sumMax = 0;
    int m_CalcTotalCount = 3;
    int m_CurrentCalcCount = 0;
    std::vector<int> aryNum_1;
    bool m_IsCalcResult = false;

    void Init();
    bool CheckSelectedNum(int num) const;
    void OnClickNumberBtnMethod(int key, const engine::ObjectArray& param);
    bool IsSuccess() const;
    engine::Routine ShowSuccessEffect();

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
