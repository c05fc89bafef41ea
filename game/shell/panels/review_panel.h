// ReviewPanel: the chat levels' request for a rating, over the framework's mask: the player lights
// stars (a star lights every star before it, turning one off turns off those after it) and
// confirms; three stars or more go to the store's rating page. However it closes, the player
// counts as asked ("HasRate"), so that it is not offered again.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class ReviewPanel : public Velorn::AbstractPanel {
  public:
    // 1 once the player has been asked for a rating by either rate panel.
    static constexpr const char* HasRateKey = "HasRate";

    std::vector<engine::Ref<engine::Toggle>> m_StarToggles;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnSure;

    void ClosePanel() { CloseSelfPanel(); }
    // Counts the leading stars that are on and reports them; closes the panel.
    void ClickOk();
    // Stars 0 to index on, without running their handlers again.
    void ShowStar(int index);

  protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;

  private:
    void OnStarChanged(int index, bool isOn);
};

}  // namespace Halvane::Game
