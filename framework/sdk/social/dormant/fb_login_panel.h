// FBLoginPanel: runs the social login and waits for its answer over the mask panel: OK once
// logged in, close and retry after a failure. The back key closes it.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class FBLoginPanel : public AbstractPanel {
  public:
    engine::Ref<engine::Button> m_RetryButton;
    engine::Ref<engine::Button> m_OKButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Text> m_LoginState;

    void Login2FB();

  protected:
    void OnUIInit() override;
    void OnOpen() override;
    BackKeyCodeResult OnBackKeyDown() override;

  private:
    void OnFBLoginEvent(int key, const engine::ObjectArray& args);
    void OnClickClose() { CloseSelfPanel(); }
};

}  // namespace Velorn
