// The application root: the first framework object of the program, a component singleton kept
// across scene loads. When the engine starts it, it runs the start-up sequence (localisation,
// then the concrete root's three hooks); while the program runs it turns the engine's focus,
// pause and quit notifications into framework events. AppLoopMgr gives objects that are not scene
// components a once-per-frame tick.
#pragma once
#include <functional>

#include "engine/core/delegate.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

// Sends the application's focus, pause and quit events on the global event system.
class ApplicationEvents {
  public:
    static void SendFocus(bool focusStatus);
    static void SendPause(bool pauseStatus);
    // Raises the quit flag first, so that the listeners already see it.
    static void SendQuit();
    static void InitLocalisation();
};

template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
  public:
    std::function<void()> onApplicationUpdate;
    // Called by an immediate-mode GUI pass; the engine stand-in has none, so only callers that
    // run such a pass themselves reach it.
    std::function<void()> onApplicationOnGUI;

    // The start-up sequence; steps are not guarded, so a failing one leaves the later ones unrun.
    void StartApp() {
        ApplicationEvents::InitLocalisation();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }
    void OnGUI() {
        if (onApplicationOnGUI) onApplicationOnGUI();
    }

  protected:
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

    void Start() override { StartApp(); }
    void Update() override {
        if (onApplicationUpdate) onApplicationUpdate();
    }
    void OnApplicationFocus(bool focusStatus) override { ApplicationEvents::SendFocus(focusStatus); }
    void OnApplicationPause(bool pauseStatus) override { ApplicationEvents::SendPause(pauseStatus); }
    void OnApplicationQuit() override { ApplicationEvents::SendQuit(); }
};

class AppLoopMgr : public TMonoSingleton<AppLoopMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[App]/AppLoopMgr";
    // The per-frame subscribers, in order of subscription. A subscriber that throws is logged and
    // ends that frame's round; the next frame starts again from the first.
    engine::Event<void()> onUpdate;

  protected:
    void Update() override;
};

}  // namespace Velorn
