/*
 * Checks how review requests are counted and handed to the handler that the rate manager holds.
 * Some tests put in a handler that only counts; others use the Android or editor handler with a
 * registered rate panel and look for that panel a few frames later. The manager is reached through
 * S(), so its count carries over from call to call until the fixture resets everything.
 */
#include "framework/features/dormant/rate_mgr.h"

#include "engine/assets/resources.h"
#include "engine/io/player_prefs.h"
#include "framework/tables/sdk_config.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

namespace {

using namespace Velorn;

// Counts what the manager asks of its handler.
class RecordingHandler : public Plugin::RateHandler {
  public:
    // Counts through a pointer into the fixture, because the manager takes ownership of the
    // handler and the test keeps no access to it.
    explicit RecordingHandler(int* reviews) : m_Reviews(reviews) {}
    void RequestReview() override { ++*m_Reviews; }

  private:
    int* m_Reviews;
};

class RateMgrTest : public testing_support::PanelTest {
  protected:
    // The framework's rate panel, as a plain test panel.
    static void RegisterRatePanel() {
        // The template below is registered under this panel path with UI/Panels/ in front, so the
        // two strings have to change together.
        UIDataTable::AddPanelData(EngineUI::RatePanel, nullptr, "Test/RatePanel", true, 0);
        engine::Resources::RegisterTemplate("UI/Panels/Test/RatePanel", [](engine::GameObject* root) {
            UITemplates::MakePanelRoot(root);
            root->AddComponent<testing_support::TestPanel>();
        });
    }
    void UseRecordingHandler() { RateMgr::S()->handler(std::make_unique<RecordingHandler>(&m_Reviews)); }
    int m_Reviews = 0;
};

TEST_F(RateMgrTest, EveryNthRequestAsksAndAPeriodOfZeroNeverDoes) {
    // A call asks when the count, with that call included, divides by the period. For {5, 0, 3,
    // 2}: 1 is no multiple of 5, period 0 never asks but still raises the count to 2, then 3
    // divides by 3 and 4 by 2. A negative period acts like its absolute value.
    struct Case {
        const char* name;
        std::vector<int> frequencies;
        std::vector<bool> asked;
    } cases[] = {
        {"every third", {3, 3, 3, 3, 3, 3}, {false, false, true, false, false, true}},
        {"period 0", {0, 0, 0}, {false, false, false}},
        {"period -1", {-1, -1}, {true, true}},
        {"period -2", {-2, -2, -2, -2}, {false, true, false, true}},
        {"period 1", {1, 1}, {true, true}},
        {"mixed periods share the count", {5, 0, 3, 2}, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset brings the count back to 0 for each case. The handler is set after it, so that
        // it belongs to the manager the case uses.
        testing_support::ResetEverything();
        UseRecordingHandler();
        m_Reviews = 0;
        std::vector<bool> asked;
        for (int f : c.frequencies)
            asked.push_back(RateMgr::S()->RequestReviewCount(f));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(RateMgr::S()->rateCount(), static_cast<int>(c.frequencies.size())) << "every call counts";
        EXPECT_EQ(m_Reviews, std::count(c.asked.begin(), c.asked.end(), true));
    }
}

TEST_F(RateMgrTest, TheCountStartsAgainWithEveryRun) {
    UseRecordingHandler();
    RateMgr::S()->RequestReviewCount(3);
    RateMgr::S()->RequestReviewCount(3);
    // The count stands at 2 here, so without the reset the next call with period 3 would be the
    // third and would ask.
    testing_support::ResetEverything();
    UseRecordingHandler();
    EXPECT_EQ(RateMgr::S()->rateCount(), 0);
    EXPECT_FALSE(RateMgr::S()->RequestReviewCount(3));
}

TEST_F(RateMgrTest, TheAndroidHandlerOpensTheRatePanelOnTopAndTheStorePage) {
    RegisterRatePanel();
    // No handler was set in this test, so this is the one the manager starts with.
    ASSERT_NE(dynamic_cast<Plugin::RateHandler_Android*>(RateMgr::S()->handler()), nullptr);
    EXPECT_FALSE(RateMgr::S()->IsInSandbox());
    EXPECT_TRUE(RateMgr::S()->RequestReviewCount(1));
    StepFrames(2);
    AbstractPanel* panel = Mgr()->FindPanel(EngineUI::RatePanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(SortIndex(panel), UIRoot::TOP_PANEL_INDEX);

    RateMgr::S()->OpenRatingPage();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("record_rate_1202"), -1.0f) << "the social manager's store page";
}

TEST_F(RateMgrTest, TheEditorHandlerHasNoRatingPage) {
    RegisterRatePanel();
    RateMgr::S()->handler(std::make_unique<Plugin::RateHandler_Editor>());
    RateMgr::S()->OpenRatingPage();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "No rating page for editor."));
    // This is the key that the Android handler's store page writes; its absence shows that the
    // page was not opened.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("record_rate_1202"));
    // Asked directly, without a period: the editor handler lacks the rating page but still opens
    // the panel.
    RateMgr::S()->RequestReview();
    StepFrames(2);
    EXPECT_NE(Mgr()->FindPanel(EngineUI::RatePanel), nullptr);
}

TEST_F(RateMgrTest, TheAppIdsComeFromTheSdkConfiguration) {
    EXPECT_EQ(RateMgr::S()->Android_App_ID(), SDKConfig::S()->bundleIDAndroid);
    EXPECT_EQ(RateMgr::S()->iOS_App_ID(), SDKConfig::S()->iosAppID);
    // Two empty ids would also compare equal, so the Android id must hold something.
    EXPECT_FALSE(RateMgr::S()->Android_App_ID().empty());
}

}  // namespace
