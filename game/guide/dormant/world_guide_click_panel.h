// WorldGuideClickPanel: a guide panel whose button calls a method of the panel named when it opens.
// Only the methods registered under their names can be called that way, so a table cell never
// reaches more than the start-up allowed; an unknown name is an error line and the click does
// nothing. The registry is emptied by a test reset; main thread only.
#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class WorldGuideClickPanel : public Velorn::AbstractPanel {
  public:
    using Method = std::function<void(WorldGuideClickPanel&)>;

    // `method` becomes callable by the button under `name`.
    static void RegisterMethod(const std::string& name, Method method);

    // Set on the template.
    engine::Ref<engine::Button> m_GuideBtn;
    std::string m_MethodName;

  protected:
    void OnUIInit() override;
    // [method name]
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void OnGuideBtnClick();

    Method m_GuideBtnMethod;
};

}  // namespace Halvane::Game
