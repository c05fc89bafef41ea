// The game's guide panel that calls a method by name, and the registry of guide observers.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"
#include "framework/guide/guide_mgr.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "game/guide/dormant/guide_object_mgr.h"
#include "game/guide/dormant/guide_panel_templates.h"
#include "game/guide/dormant/world_guide_click_panel.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "support/guide_fixture.h"

using namespace Halvane::Game;
using testing_support::PanelJournal;

namespace {

// The game gives this panel no identifier; the test gives it one out of the game's range.
constexpr int kClickPanel = 900;

class GameGuidePanelsTest : public guide_test::GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        RegisterGuidePanelTemplates();
        Velorn::UIDataTable::AddPanelData(kClickPanel, nullptr, kWorldGuideClickPanelName, true, 0);
        // Methods are found by name in a table shared by all panels of this class. This one only
        // leaves a journal line that proves it was called.
        WorldGuideClickPanel::RegisterMethod("ShowWorld",
                                             [](WorldGuideClickPanel&) { PanelJournal::Add("ShowWorld"); });
    }
    // Returns nothing because gtest's ASSERT macros need a void function. A failed assert leaves
    // this helper only, and the calling test runs on.
    static void OpenAndClick(const std::string& method) {
        Mgr()->OpenTopPanel(kClickPanel, nullptr, {method});
        StepFrames(2);
        auto* panel = static_cast<WorldGuideClickPanel*>(Mgr()->FindPanel(kClickPanel));
        ASSERT_TRUE(panel && panel->m_GuideBtn);
        panel->m_GuideBtn->onClick.Invoke();
    }
};

class Observer : public IGuideObserver {
  public:
    void InitObjectByGuideStep() override {}
    void OnGuideStepChanged() override {}
};

}  // namespace

TEST_F(GameGuidePanelsTest, TheClickPanelCallsOnlyARegisteredMethod) {
    OpenAndClick("ShowWorld");
    EXPECT_EQ(PanelJournal::Of("ShowWorld"), std::vector<std::string>{"ShowWorld"});
    Mgr()->ClosePanelAsUIID(kClickPanel);
    StepFrames(2);
    // Removes the line of the first click, so that an empty journal below speaks for the second
    // click alone.
    PanelJournal::Clear();
    OpenAndClick("Destroy");
    EXPECT_TRUE(PanelJournal::Of("ShowWorld").empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Method Info:Destroy"));
}

TEST_F(GameGuidePanelsTest, ObserversAreListedOnceAndTheFinishedGuidesAreTheManagers) {
    Observer a, b;
    GuideObjectMgr* mgr = GuideObjectMgr::S();
    mgr->AddObserver(&a);
    mgr->AddObserver(&a);
    mgr->AddObserver(&b);
    // Adding `a` twice lists it once, and the order is that of the first adding.
    EXPECT_EQ(mgr->observers(), (std::vector<IGuideObserver*>{&a, &b}));
    mgr->RemoveObserver(&a);
    EXPECT_EQ(mgr->observers(), std::vector<IGuideObserver*>{&b});
    // The list holds plain pointers to observers on this test's stack, so it is emptied before
    // they go.
    mgr->Clear();
    EXPECT_TRUE(mgr->observers().empty());

    RunOneStep("RecordCommand:a,finish");
    StepFrames(2);
    EXPECT_EQ(mgr->IsGuideFinish(1), Velorn::GuideMgr::S()->IsGuideFinish(1));
    // The comparison above would also hold if both sides said false; this pins the answer to true.
    EXPECT_TRUE(mgr->IsGuideFinish(1));
}
