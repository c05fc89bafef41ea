/*
 * Resolves the names to a panel id in SetParam, so OnStart needs only the stored number.
 */
#include "framework/guide/open_panel_command.h"

#include "framework/guide/guide_param.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void OpenPanelCommand::SetParam(const engine::ObjectArray& pv) {
    m_TypeName = GuideParam::Text(pv, 0);
    m_EnumName = GuideParam::Text(pv, 1);
    m_UIID = GuideParam::EnumMemberOrNone(pv);
}

void OpenPanelCommand::OnStart() {
    // Zero is a valid id; only negative ones are skipped.
    if (m_UIID >= 0) UIMgr::S()->OpenPanel(m_UIID);
    FinishStep();
}

}  // namespace Velorn
