#include "framework/guide/open_panel_command.h"

#include <exception>

#include "framework/core/log.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void OpenPanelCommand::SetParam(const engine::ObjectArray& pv) {
    m_TypeName = GuideParam::Text(pv, 0);
    m_EnumName = GuideParam::Text(pv, 1);
    try {
        m_UIID = GuideParam::EnumMember(pv, 0, 1);
    } catch (const std::exception& e) {
        Log::e(e);
        m_UIID = -1;
    }
}

void OpenPanelCommand::OnStart() {
    if (m_UIID >= 0) UIMgr::S()->OpenPanel(m_UIID);
    FinishStep();
}

}  // namespace Velorn
