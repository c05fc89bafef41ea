// InputModule: the game's keys. Late in every frame it polls the function keys (debug shortcuts
// F1 and F2; F3 and F4 do nothing) and then the back-key tracker, which hands the back key to the
// panel manager and, when no panel takes it, applies "press again to quit".
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/core/events/key_code_tracker.h"
#include "framework/core/modules/module.h"
#include "framework/features/keyboard_inputter.h"

namespace Halvane::Game {

class InputModule : public Velorn::AbstractModule {
  public:
    // The preference that turns on the "press again to quit" toast (1); nothing in the game sets it.
    static constexpr const char* CHANNEL_EXIT_KEY = "channel_exit_key";
    // The toast front (the floating messages); the start-up fills it.
    static inline std::function<void(const std::string& text)> s_ShowFloatMessage;

    void OnComLateUpdate(float dt) override;
    void OnSceneLoadResult(const std::string& sceneName, bool result);

    Velorn::KeyCodeTracker* keyCodeTracker() const { return m_KeyCodeTracker.get(); }
    Velorn::KeyboardInputter* keyboardInputter() const { return m_KeyboardInputter.get(); }

  protected:
    void OnComAwake() override;

  private:
    void ShowBackKeydownTips();
    void OnClickF1();
    void OnClickF2();
    void OnClickF3() {}
    void OnClickF4() {}

    std::unique_ptr<Velorn::KeyboardInputter> m_KeyboardInputter;
    std::unique_ptr<Velorn::KeyCodeTracker> m_KeyCodeTracker;
    int adtype = 0;
    int add = 1;
};

}  // namespace Halvane::Game
