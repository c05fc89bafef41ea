/*
 * A shared count of holders drives the mask: it is set when the count reaches one and cleared when
 * none is left.
 */
#include "framework/guide/guide_input_hold.h"

#include "engine/core/resettable.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
struct Tag {};
int& Count() {
    return engine::Resettable<Tag, int>();
}
}  // namespace

int GuideInputHold::holders() {
    return Count();
}

void GuideInputHold::Hold() {
    if (m_Held) return;
    m_Held = true;
    if (++Count() == 1) UIMgr::S()->topPanelHideMask(PanelHideMask::UnInteractive);
}

void GuideInputHold::Release() {
    if (!m_Held) return;
    m_Held = false;
    if (--Count() > 0) return;
    // Brings the count back to zero if it was reset while this holder still held and has now
    // dropped to -1.
    Count() = 0;
    if (UIMgr* mgr = UIMgr::Existing()) mgr->topPanelHideMask(PanelHideMask::None);
}

}  // namespace Velorn
