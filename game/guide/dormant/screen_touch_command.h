// ScreenTouchCommand: ends its step on the next touch that starts anywhere on the screen. While
// running it listens to the touch-gesture package's touch-start notice.
#pragma once
#include "engine/input/touch_gestures.h"
#include "framework/guide/abstract_guide_command.h"

namespace Halvane::Game {

class ScreenTouchCommand : public Velorn::AbstractGuideCommand {
  public:
    ~ScreenTouchCommand() override { StopListening(); }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override { StopListening(); }

  private:
    void OnTouchStart(const engine::Gesture& gesture);
    void StopListening();

    bool m_IsListening = false;
};

// A command that does nothing and never ends its step by itself.
class ShowMonsterCommand : public Velorn::AbstractGuideCommand {};

}  // namespace Halvane::Game
