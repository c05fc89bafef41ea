// InterAdFakeLoadPanel: a "loading..." screen that stands one second (real time) in front of an
// interstitial ad, then runs the callback it was opened with, if any, and closes.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"
#include "game/shell/panels/one_shot_timer.h"

namespace Halvane::Game {

class InterAdFakeLoadPanel : public Velorn::AbstractPanel {
  public:
    static constexpr float kShowSeconds = 1;
    static constexpr float kDotSeconds = 0.3f;

    engine::Ref<engine::Text> m_TxtLoading;

    // "loading", then one more dot at once and every kDotSeconds, while the panel lives.
    engine::Routine Loading();

  protected:
    // The first argument, when given, is the callback (Run<>).
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void OnTimeUp(int count);
    OneShotTimer m_CloseTimer;
    Velorn::Run<> m_Callback;
};

}  // namespace Halvane::Game
