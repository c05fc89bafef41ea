// The simple toast: one message object on the game's panel, cut short by the next message.
#include "framework/ui/dormant/my_float_message.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/my_float_message_panel.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

// Registers the toast's panel data before a message is shown, so that ShowMsg can open the panel
// through UIMgr and the test can find it again by the same id.
class MyFloatMessageTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterFrameworkUITemplates();
        PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        UIDataTable::SetABMode(false);
        // As the game registers it.
        UIDataTable::AddPanelData(MyFloatMessage::MyFloatMessagePanelUIID, nullptr,
                                  "GamePanels/MyFloatMessagePanel/MyFloatMessagePanel", true, 0);
    }
    // Gives null when no such panel is open or it has another type, as dynamic_cast passes null
    // through.
    static ::MyFloatMessagePanel* Toast() {
        return dynamic_cast<::MyFloatMessagePanel*>(
            UIMgr::S()->FindPanel(MyFloatMessage::MyFloatMessagePanelUIID));
    }
};

}  // namespace

TEST_F(MyFloatMessageTest, ASecondMessageWithinASecondRestartsTheOneOnScreenWithItsText) {
    MyFloatMessage::S()->ShowMsg("one");
    Step();
    ::MyFloatMessagePanel* panel = Toast();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UIMgr::S()->FindPanelInfo(panel->panelID())->effectiveSortIndex(), UIRoot::FLOAT_PANEL_INDEX);
    engine::GameObject* message = panel->m_Prefab.get();
    const float startY = -80;
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(panel->valueText()->text, "one");
    StepSeconds(0.5f);
    float halfway = message->transform()->localPosition().y;
    // The rise takes one second at an even pace, so after 0.5 s the message is midway between -80
    // and its end height, give or take the length of a frame.
    EXPECT_NEAR(halfway, startY + (panel->m_EndPos.y - startY) * 0.5f, 5.0f);
    MyFloatMessage::S()->ShowMsg("two");
    // The text changes within the call; the return to the start is looked at one frame later.
    EXPECT_EQ(panel->valueText()->text, "two");
    Step();
    EXPECT_LT(message->transform()->localPosition().y, startY + 10) << "back at the start";
    auto* group = message->GetComponent<engine::CanvasGroup>();
    // Together with the step above this is just past the one-second rise: the position is final
    // while the fade has barely begun, hence the 0.02 tolerance on alpha.
    StepSeconds(1.0f);
    EXPECT_NEAR(message->transform()->localPosition().y, panel->m_EndPos.y, 1e-3f);
    EXPECT_NEAR(group->alpha, 1.0f, 0.02f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(message->activeSelf()) << "left active, faded out";
    EXPECT_EQ(Toast(), panel) << "it never closes itself";
    // Kept after its end: a later message plays it again.
    MyFloatMessage::S()->ShowMsg("three");
    // Matching the height of the first run at the same time, with alpha back at 1, shows that both
    // the move and the fade were reset.
    StepSeconds(0.5f);
    EXPECT_NEAR(message->transform()->localPosition().y, halfway, 5.0f);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-3f);
    MyFloatMessage::S()->ShowMsg(std::nullopt);
    EXPECT_EQ(panel->valueText()->text, "three") << "no text changes nothing";
}
