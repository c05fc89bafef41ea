// SpriteAnim: shows named sprites one after another on a sprite renderer, one every m_Duration
// seconds of scaled game time, round and round. The sprites are loaded when it is created and
// whenever the names change; the first frame shown after that is the second name (when there are
// several). A scene component; it releases its sprites and its timer when destroyed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace Velorn {

class ResLoader;

class SpriteAnim : public engine::Component {
  public:
    // When empty, the sprite renderer on the same object.
    engine::Ref<engine::SpriteRenderer> m_TargetImage;
    float m_Duration = 1;

    const std::vector<std::string>& spriteNames() const { return m_SpritesNames; }
    void spriteNames(std::vector<std::string> value);
    // The names as the template gives them, before it is created.
    std::vector<std::string> m_SpritesNames;

    int currentIndex() const { return m_CurrentIndex; }
    // Whether its frame timer runs.
    bool ticking() const { return m_Timer.Connected(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Build();
    void CleanUp();
    void ShowNextFrame();
    void OnTimer(int tick);

    std::vector<std::shared_ptr<engine::Sprite>> m_SpritesArray;
    engine::Connection m_Timer;
    int m_CurrentIndex = 0;
    std::shared_ptr<ResLoader> m_ResLoader;
};

}  // namespace Velorn
