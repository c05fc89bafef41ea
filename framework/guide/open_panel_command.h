// OpenPanelCommand: opens a panel named as a member of a registered panel enumeration
// (GuideEnumRegistry) and ends its step at once, also when the name found no panel.
#pragma once
#include <string>

#include "framework/guide/abstract_guide_command.h"

namespace Velorn {

class OpenPanelCommand : public AbstractGuideCommand {
  public:
    // [enumeration full name, member name]; a failing lookup is logged and leaves the id -1.
    void SetParam(const engine::ObjectArray& pv) override;
    int uiID() const { return m_UIID; }

  protected:
    void OnStart() override;

  private:
    std::string m_TypeName;
    std::string m_EnumName;
    int m_UIID = -1;
};

}  // namespace Velorn
