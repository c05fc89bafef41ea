// LogoPanel: the first screen, opened on top by the game manager as start-up begins. It shows the
// game's logo with a loading bar and, m_ShowTime unscaled seconds after it opened, calls the finish
// callback handed in at open once. The gameplay manager closes it when the first panel opens.
#pragma once
#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class LogoPanel : public Velorn::AbstractPanel {
  public:
    float m_ShowTime = 1;
    engine::Ref<engine::Image> m_ProgressBar;
    engine::Ref<engine::Image> m_BgImg;
    Velorn::Run<> m_Listener;
    // The wait for the finish callback; ends when it fires or the panel closes.
    engine::Connection m_ShowTimer;
    engine::Ref<engine::Image> m_LoadingIcon;
    float m_Percent = 0;

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;
    // The pending timer goes with the panel, so that it never reaches a panel that is gone.
    void OnClose() override;

  private:
    void OnTimeReach(int count);
    void HandleEvent(int key, const engine::ObjectArray& param);

    // The load-progress listener, from open to close.
    engine::ConnectionList m_OpenConnections;
};

// The template, at the loose-file path of the registration "LogoPanel/LogoPanel".
void RegisterLogoPanelTemplate();

}  // namespace Halvane::Game
