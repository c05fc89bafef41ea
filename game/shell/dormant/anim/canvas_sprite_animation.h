// CanvasSpriteAnimation: frame-by-frame animation of sprites on the UI image of its object, FPS
// frames a second, forwards or backwards, looping or stopping at the last frame it reaches; each
// frame shown resizes the image to the sprite. A component; with AutoPlay it starts playing
// forwards on its first frame.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Halvane::Game {

class CanvasSpriteAnimation : public engine::Component {
  public:
    // The image on the same object, taken when created.
    engine::Ref<engine::Image> ImageSource;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteFrames;
    // Not above 0: the animation stands still.
    float FPS = 10;
    int mCurFrame = 0;
    float mDelta = 0;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Play();
    void PlayReverse();
    void Pause();
    void Resume();
    void Stop();
    void Rewind();
    // Shows frame idx (nothing for a frame that does not exist).
    void SetSprite(int idx);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void NextFrame();
};

}  // namespace Halvane::Game
