// SortingStart: sets up the sorting-balls game on its first frame (it does not wait for the
// start): a bottle for each entry of bottleDatas, left to right, filled with its balls.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/levels/smallgames/bottle_data.h"

namespace Halvane::Game {

class SortingStart : public engine::Component {
  public:
    std::vector<BottleData> bottleDatas;
    engine::TemplateBuilder bottleTemplate;
    engine::TemplateBuilder ballTemplate;
    engine::Ref<engine::GameObject> Content;

    void Init();

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
