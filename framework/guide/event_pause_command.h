// EventPauseCommand: every open panel ignores input while it runs (it holds a share of the guide's
// input hold).
#pragma once
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/guide_input_hold.h"

namespace Velorn {

class EventPauseCommand : public AbstractGuideCommand {
  protected:
    void OnStart() override { m_InputHold.Hold(); }
    void OnFinish(bool forceClean) override { m_InputHold.Release(); }

  private:
    GuideInputHold m_InputHold;
};

}  // namespace Velorn
