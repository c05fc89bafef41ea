// The fixture of panel tests: a fresh world with the test panel registry, the UI root and the
// panel manager made, and helpers to open panels and to read the manager's records.
#pragma once
#include "framework/ui/panel_info.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"
#include "support/test_panels.h"
#include "support/world_fixture.h"

namespace testing_support {

class PanelTest : public WorldTest {
  protected:
    void SetUp() override;

    static Velorn::UIMgr* Mgr() { return Velorn::UIMgr::S(); }
    static Velorn::UIRoot* Root() { return Mgr()->uiRoot(); }
    // The open panel of that identifier (the topmost), or null.
    static TestPanel* Panel(TestUI id);
    static Velorn::UIMgr::PanelInfo* Record(const Velorn::AbstractPanel* panel);
    static int SortIndex(const Velorn::AbstractPanel* panel);
    // Opens in the given layer and answers the bound panel (null when the open failed).
    static TestPanel* Open(TestUI id, Velorn::PanelType type = Velorn::PanelType::Auto,
                           const engine::ObjectArray& args = {});
    // The uiIDs of the open records, bottom up.
    static std::vector<int> ActiveIDs();
    // The back key pressed once: whether a panel took it.
    static bool PressBack();
};

}  // namespace testing_support
