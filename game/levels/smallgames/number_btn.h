// NumberBtn: a key of the price-sums keypad; a tap sends OnClickNumberBtn with its number (a digit,
// or -1 for the clear key).
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace Halvane::Game {

class NumberBtn : public engine::Component {
  public:
    static constexpr int kClear = -1;
    int number = 0;
    engine::Ref<engine::Button> btn;

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
