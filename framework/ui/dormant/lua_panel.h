// LuaPanel: the shell of a scripted panel; it names its script and has no behaviour.
#pragma once
#include <string>

#include "framework/ui/abstract_panel.h"

namespace Velorn {

class LuaPanel : public AbstractPanel {
  public:
    // Set in the template.
    std::string m_LuaSciptName;

  protected:
    void OnUIInit() override {}
    virtual void InitLuaBind() {}
};

}  // namespace Velorn
