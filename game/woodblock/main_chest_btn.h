// MainChestBtn: the chest on the mode's heads-up display: it shows the chest countdown, answers a
// tap with a short tip bubble, and shakes and sparkles every few seconds to draw the eye. A
// component of the display; its scene sets the references.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/ui/selectable.h"
#include "game/woodblock/countdown_text.h"

namespace Halvane::Game {

class MainChestBtn : public engine::Component {
  public:
    // Seconds between two shakes, and how long one lasts.
    static constexpr float kShakeEvery = 3;
    static constexpr float kShakeSeconds = 0.5f;
    // When the tip bubble starts to shrink after a tap.
    static constexpr float kBubbleShown = 2;

    // Scene-set: minutes and seconds.
    CountdownTexts m_TimeText;
    engine::Ref<engine::Button> m_ChestBtn;
    engine::Ref<engine::GameObject> m_Bubble;
    engine::Ref<engine::ParticleSystem> m_MoneyFX;

    bool isBubbleing = false;
    bool isCanShakChest = true;

    void Init();
    // The countdown as minutes and seconds, two digits each from 10 minutes down.
    void SetLeftTime(int time);
    void OnChestBtnClick();

  protected:
    void Update() override;

  private:
    void BubbleDone() { isBubbleing = false; }
    void AllowShake(int) { isCanShakChest = true; }
};

}  // namespace Halvane::Game
