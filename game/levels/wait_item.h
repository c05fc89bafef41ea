// WaitItem: the typing indicator of the chat: its image steps through its sprites, one every
// `interval` seconds of game time. A component of the indicator template, made and destroyed by
// the chat level panel around the partner's typing pause.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Halvane::Game {

class WaitItem : public engine::Component {
  public:
    // Set in the template.
    engine::Ref<engine::Image> img;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    float interval = 0.2f;
    int index = 0;
    float timer = 0;

  protected:
    void Start() override;
    // Without sprites there is nothing to step through.
    void Update() override;

  private:
    void Show();
};

}  // namespace Halvane::Game
