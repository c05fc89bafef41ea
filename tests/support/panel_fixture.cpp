/*
 * Drives the panel manager singleton for tests and reads its state back. SetUp registers the test
 * panels before it first asks for the manager. Opening, lookup and record reading then all go
 * through that one manager, keyed by panel identifier.
 */
#include "support/panel_fixture.h"

#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/key_code_event_info.h"

namespace testing_support {

void PanelTest::SetUp() {
    WorldTest::SetUp();
    RegisterTestPanels();
    Mgr();
}

TestPanel* PanelTest::Panel(TestUI id) {
    return dynamic_cast<TestPanel*>(Mgr()->FindPanel(id));
}

Velorn::UIMgr::PanelInfo* PanelTest::Record(const Velorn::AbstractPanel* panel) {
    return panel ? Mgr()->FindPanelInfo(panel->panelID()) : nullptr;
}

int PanelTest::SortIndex(const Velorn::AbstractPanel* panel) {
    Velorn::UIMgr::PanelInfo* info = Record(panel);
    // Record answers null for a null panel, so such a panel gives -1 here.
    return info ? info->effectiveSortIndex() : -1;
}

TestPanel* PanelTest::Open(TestUI id, Velorn::PanelType type, const engine::ObjectArray& args) {
    Mgr()->OpenPanel(id, type, nullptr, args);
    return Panel(id);
}

std::vector<int> PanelTest::ActiveIDs() {
    std::vector<int> ids;
    for (auto& info : Mgr()->activePanelInfoList())
        ids.push_back(info->m_UIID);
    return ids;
}

bool PanelTest::PressBack() {
    auto info = std::make_shared<Velorn::KeyCodeEventInfo>();
    // The event carries this same shared object, so a mark a handler sets during Send is visible
    // in the line below.
    Velorn::EventSystem::S()->Send(Velorn::EngineEventID::BackKeyDown, engine::ObjectArray{info});
    return info->IsProcess();
}

}  // namespace testing_support
