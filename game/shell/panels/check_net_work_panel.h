// CheckNetWorkPanel: shown when the device has no internet; its only button quits the game. While
// it exists the gameplay manager knows one is showing, so that only one is shown at a time. Each
// showing is counted on the install ("CheckNetWorkTimes") and reported.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class CheckNetWorkPanel : public Velorn::AbstractAnimPanel {
  public:
    static constexpr const char* TimesKey = "CheckNetWorkTimes";

    engine::Ref<engine::Button> m_BtnCloses;

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnPanelHideComplete() override;
    void OnClose() override;

  private:
    void OnQuit();
};

}  // namespace Halvane::Game
