// ButtonCommand: ends its step when the button on its target node is clicked. While running it
// holds one click listener on that button.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class ButtonCommand : public AbstractGuideCommand {
  public:
    ~ButtonCommand() override { Forget(); }
    // [finder]
    void SetParam(const engine::ObjectArray& pv) override;
    engine::Button* targetButton() const { return m_TargetButton.get(); }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override { Forget(); }

  private:
    void OnClick();
    // Removes the listener and lets go of the button.
    void Forget();

    std::shared_ptr<IUINodeFinder> m_Finder;
    engine::Ref<engine::Button> m_TargetButton;
    engine::Event<void()>::Handler m_Listener;
};

}  // namespace Velorn
