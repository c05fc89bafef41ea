// The guide's typed dialogue (pages typed one by one, turned only once a page has stood) and the
// one-time hint on a button (kept as done across runs, or taken away to be shown again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/run.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_data_table.h"
#include "game/guide/dormant/guide_panel_templates.h"
#include "game/guide/dormant/my_guide_tips_panel.h"
#include "game/guide/dormant/optional_guide.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "support/guide_fixture.h"

using namespace Halvane::Game;

namespace {

// The game gives this panel no identifier; the test gives it one out of the game's range.
constexpr int kTipsPanel = 902;

class GuideTipsPanelTest : public guide_test::GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        RegisterGuidePanelTemplates();
        Velorn::UIDataTable::AddPanelData(kTipsPanel, nullptr, kMyGuideTipsPanelName, true, 0);
    }
    // The arguments go by position: the pages, the callback for the end, and the place of the
    // panel's root. The callback raises `ended` on the fixture, so a test can see both that it ran
    // and how often.
    MyGuideTipsPanel* OpenTips(const std::vector<std::string>& pages) {
        Mgr()->OpenTopPanel(kTipsPanel, nullptr,
                            {pages, Velorn::Run<>([this] { ++ended; }), engine::Vector3{0, -200, 0}});
        StepFrames(1);
        return static_cast<MyGuideTipsPanel*>(Mgr()->FindPanel(kTipsPanel));
    }
    // Calls the button's listeners directly, so neither the place of the tap nor anything lying
    // over the button plays a part.
    static void Tap(MyGuideTipsPanel* panel) { panel->m_ContinueBtn->onClick.Invoke(); }
    static std::string Shown(MyGuideTipsPanel* panel) { return panel->m_GuideTips->text; }
    // The character and the bubble fade in over 0.7 s in all, then typing starts; the open's frame
    // counts.
    static constexpr float kShowTime = 0.7f - 1.0f / 60;

    int ended = 0;
};

TEST_F(GuideTipsPanelTest, TheCharacterAndBubbleFadeInThenThePageIsTypedAtItsPace) {
    MyGuideTipsPanel* panel = OpenTips({"Hello", "Bye"});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_Root->localPosition(), (engine::Vector3{0, -200, 0}));
    EXPECT_FALSE(panel->m_NextImg->gameObject()->activeSelf());
    // One frame after the open the character has barely begun to fade in, while the bubble is
    // still fully clear: the two fades run one after the other.
    EXPECT_LT(panel->m_GuideManImg->color.a, 0.2f);
    EXPECT_EQ(panel->m_GuideTextBgImg->color.a, 0) << "the bubble waits for the character";
    EXPECT_EQ(Shown(panel), "");
    StepSeconds(kShowTime);
    EXPECT_EQ(panel->m_GuideManImg->color, engine::Color::white());
    EXPECT_EQ(panel->m_GuideTextBgImg->color, engine::Color::white());
    EXPECT_TRUE(panel->m_IsTypewriting);
    // Five characters at 0.03 s each, the count rounded: 0.05 s shows two.
    StepSeconds(0.05f);
    // 0.05 / 0.03 is 1.67, which rounds to two characters; at 0.15 s all five are there and typing
    // ends.
    EXPECT_EQ(Shown(panel), "He");
    StepSeconds(0.1f);
    EXPECT_EQ(Shown(panel), "Hello");
    EXPECT_FALSE(panel->m_IsTypewriting);
}

TEST_F(GuideTipsPanelTest, ATapTurnsThePageOnlyHalfASecondAfterItIsTypedAndTheLastOneCloses) {
    MyGuideTipsPanel* panel = OpenTips({"Hello", "Bye"});
    ASSERT_TRUE(panel);
    // Counted from the start of typing, the first tap falls at 0.05 s and the next at 0.60 s. The
    // page is typed at 0.15 s and may be turned from 0.65 s, so both come too early. The third, at
    // 0.70 s, turns it.
    StepSeconds(kShowTime + 0.05f);
    Tap(panel);
    EXPECT_EQ(panel->m_TextIndex, 0) << "a tap while typing does nothing";
    // Typed 0.15 s after it began; turnable 0.5 s later.
    StepSeconds(0.1f + 0.45f);
    Tap(panel);
    EXPECT_EQ(panel->m_TextIndex, 0) << "nor within half a second after";
    EXPECT_FALSE(panel->m_NextImg->gameObject()->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(panel->m_NextImg->gameObject()->activeSelf());
    Tap(panel);
    EXPECT_EQ(panel->m_TextIndex, 1);
    // The new page has its own typing and waiting time, so a second tap right away must not skip
    // it.
    Tap(panel);
    EXPECT_EQ(panel->m_TextIndex, 1) << "one tap turns one page";
    // Three characters take 0.09 s and the wait half a second, 0.59 s in all, so 0.65 s is enough
    // for the last page.
    StepSeconds(0.1f + 0.55f);
    EXPECT_EQ(Shown(panel), "Bye");
    EXPECT_EQ(ended, 0);
    Tap(panel);
    EXPECT_EQ(ended, 1) << "after the last page the end callback runs";
    // The callback has run within the tap itself, but the panel is only gone a frame later.
    StepFrames(1);
    EXPECT_FALSE(Mgr()->FindPanel(kTipsPanel)) << "and the panel is gone";
}

TEST_F(GuideTipsPanelTest, CompletingThePageShowsItWholeAndOpaqueAtOnce) {
    MyGuideTipsPanel* panel = OpenTips({"A longer page"});
    ASSERT_TRUE(panel);
    // Thirteen characters need 0.39 s, so the page is still being typed 0.05 s after it began.
    StepSeconds(kShowTime + 0.05f);
    ASSERT_TRUE(panel->m_IsTypewriting);
    panel->CompleteTextImmediately();
    EXPECT_EQ(Shown(panel), "A longer page");
    EXPECT_FALSE(panel->m_IsTypewriting);
    EXPECT_EQ(panel->m_GuideManImg->color, engine::Color::white());
    // Completing a page skips its typing but not its standing time, which is counted from the
    // completion. The tap right after does nothing and the one 0.55 s later closes.
    Tap(panel);
    EXPECT_EQ(ended, 0) << "the page must still stand for half a second";
    StepSeconds(0.55f);
    Tap(panel);
    EXPECT_EQ(ended, 1);
}

class OptionalGuideTest : public guide_test::GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        // Three heading rows and then the text for the key `hint_shop`, which the tests also use
        // as the name of the hint.
        Velorn::TDLanguageTable::Parse("ID\tT\ns\ts\nId\tValue\nhint_shop\tOpen the shop here\n");
        engine::GameObject* holder = Root()->panelRoot();
        button = GameUI::CaptionButton("Shop", holder, "Shop", {200, 80}, {0, -300});
        hint = GameUI::Node("Hint", holder, {300, 300}, {0, 0})->gameObject()->AddComponent<OptionalGuide>();
        // The hand starts at y 100 and its target lies at y -50 under the same parent, so a moving
        // hand is easy to tell from one at rest.
        hint->m_GuideHand = GameUI::Plate(
            GameUI::Node("Hand", hint->gameObject(), {60, 60}, {0, 100})->gameObject(), GameUI::kText);
        hint->m_GuideTarget = GameUI::Node("HandTarget", hint->gameObject(), {10, 10}, {0, -50});
        hint->m_GuideText =
            GameUI::Label("Text", hint->gameObject(), "", 28, {280, 60}, {0, 140}, GameUI::kText);
        // Hidden to begin with, so that a test can see whether StartGuide is what shows it.
        hint->gameObject()->SetActive(false);
    }
    // The stored key is the word `OptionalGuide` followed by the hint's name, so each hint is
    // remembered separately.
    static constexpr const char* kKey = "OptionalGuidehint_shop";
    engine::Button* button = nullptr;
    OptionalGuide* hint = nullptr;
};

TEST_F(OptionalGuideTest, TheHintPointsAtTheButtonUntilItIsPressedAndIsThenDoneForGood) {
    EXPECT_TRUE(hint->IsNeedGuide());
    const engine::Vector3 start = hint->m_GuideHand->transform()->position();
    ASSERT_TRUE(hint->StartGuide("hint_shop", button));
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->m_GuideText->text, "Open the shop here");
    // A running hint counts as not needed, and this is also why the second start is refused.
    EXPECT_FALSE(hint->IsNeedGuide());
    EXPECT_FALSE(hint->StartGuide("hint_shop", button)) << "a running hint is not started twice";
    StepSeconds(0.7f);
    // 0.7 s brings the hand to the end of its way, level with the target.
    EXPECT_NEAR(hint->m_GuideHand->transform()->position().y, hint->m_GuideTarget->position().y, 1e-3f);
    EXPECT_EQ(hint->StartVector3, start);

    button->onClick.Invoke();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    // The press stores 1 under the key, and that is what keeps the hint from starting in a later
    // run.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kKey), 1);
    EXPECT_EQ(hint->m_Tweener, nullptr);

    // The hint is shown again by hand because a listener left on the button would hide it at the
    // next press.
    hint->gameObject()->SetActive(true);
    button->onClick.Invoke();
    EXPECT_TRUE(hint->gameObject()->activeSelf()) << "the press is no longer listened to";
}

TEST_F(OptionalGuideTest, AFinishedHintDoesNotStartAndLeavesTheObjectAsItWas) {
    // Stands for a press in an earlier run: the hint reads the stored value when it is started.
    engine::PlayerPrefs::SetInt(kKey, 1);
    const engine::Vector3 start = hint->m_GuideHand->transform()->position();
    EXPECT_FALSE(hint->StartGuide("hint_shop", button));
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->m_GuideText->text, "");
    EXPECT_FALSE(hint->IsNeedGuide());
    // Half a second would carry the hand visibly away if the refused start had still set it
    // moving.
    StepSeconds(0.5f);
    EXPECT_EQ(hint->m_GuideHand->transform()->position(), start);
}

TEST_F(OptionalGuideTest, AHiddenHintGoesBackToItsStartAndCanBeStartedAgain) {
    const engine::Vector3 start = hint->m_GuideHand->transform()->position();
    ASSERT_TRUE(hint->StartGuide("hint_shop", button));
    // Less than the 0.7 s of the hand's way, so it is hidden in mid-movement and has to be put
    // back.
    StepSeconds(0.3f);
    hint->HideGuide();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->m_GuideHand->transform()->position(), start);
    EXPECT_TRUE(hint->IsNeedGuide());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey)) << "hidden is not done";
    // Hiding must also take the listener off the button; otherwise this press would store the hint
    // as done although it was not on show.
    button->onClick.Invoke();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey)) << "the press is no longer listened to";
    EXPECT_TRUE(hint->StartGuide("hint_shop", button));
    EXPECT_TRUE(hint->gameObject()->activeSelf());
}

}  // namespace
