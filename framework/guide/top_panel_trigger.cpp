/*
 * Compares the named panel's id with the topmost open panel outside a shared blacklist. Start
 * fills that list; isReady works before then too, but with an empty list.
 */
#include "framework/guide/top_panel_trigger.h"

#include <optional>

#include "engine/core/resettable.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
struct BlackListTag {};
std::optional<std::vector<int>>& BlackList() {
    return engine::Resettable<BlackListTag, std::optional<std::vector<int>>>();
}
}  // namespace

const std::vector<int>& TopPanelTrigger::blackList() {
    // Gives the returned reference something lasting to refer to while the list is unfilled.
    static const std::vector<int> none;
    return BlackList() ? *BlackList() : none;
}

void TopPanelTrigger::SetParam(const engine::ObjectArray& param) {
    m_UIID = UIDataTable::PanelName2UIID(GuideParam::Text(param, 0));
}

void TopPanelTrigger::Start(const GuideTriggerListener& listener) {
    // Checked at every Start, so the ids are looked up again after a reset has emptied the store.
    if (!BlackList())
        BlackList() = std::vector<int>{UIDataTable::PanelName2UIID("GuideHandPanel"),
                                       UIDataTable::PanelName2UIID("HighlightMaskPanel")};
    Listen(static_cast<int>(EngineEventID::OnPanelUpdate), listener);
}

bool TopPanelTrigger::isReady() {
    UIMgr* mgr = UIMgr::Existing();
    if (!mgr) return false;
    int top = mgr->FindTopPanel(blackList(), false);
    // Without the first test, an answer of -1 would equal an m_UIID still at its initial -1 and
    // count as ready.
    return top >= 0 && top == m_UIID;
}

}  // namespace Velorn
