// UIBlinkImage: a shine that sweeps over a UI image now and then, drawn by the "UIBlinkImage"
// shader from the shine texture shifted by "_CurrentOffset". The first sweep starts
// m_StartDelayTime after the object is enabled, each sweep runs the offset from 1 down to 0 at
// m_Speed per second of game time, and the next starts m_BlinkInterval after the end of the last.
// A scene component on the image's object; the material is its own.
#pragma once
#include <memory>

#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace Halvane::Game {

class UIBlinkImage : public engine::Component {
  public:
    std::shared_ptr<engine::Material> m_Mat;
    bool m_StartBlink = false;
    bool m_IsBlinking = false;
    float m_CurOffset = 0;
    float m_Speed = 1;
    float m_Tilling_x = 1;
    float m_StartOffset_x = 1;
    float m_StartDelayTime = 1;
    float m_BlinkInterval = 3;
    std::shared_ptr<engine::Texture> m_BlinkTexture;
    float m_CurrentDelayTime = 0;
    float m_CurrentIntervalTime = 0;

    // A sweep from now.
    void StartBlink();
    // "_CurrentOffset" at 1 (when the material exists).
    void ResetOffset();
    void SetOffset(float offset);

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Halvane::Game
