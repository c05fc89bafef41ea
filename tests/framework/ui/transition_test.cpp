// Transitions, their actions and effect, and panel chains.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/loading/res_factory.h"
#include "framework/ui/color_fade_transition.h"
#include "framework/ui/fade_in_out_action.h"
#include "framework/ui/dormant/panel_chain.h"
#include "framework/ui/switch_anim_shader_effect.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/transition_helper.h"
#include "framework/ui/transition_panel.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

// Builds on the panel fixture, whose journal records the panels' hooks, and adds the two
// transition panels. Tests describe a run with a builder, open it, and then follow which panels
// exist from frame to frame.
class TransitionTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        UIDataTable::AddPanelData(EngineUI::TransitionPanel, nullptr, "Common/TransitionPanel", true, 0);
        UIDataTable::AddPanelData(EngineUI::ColorFadeTransition, nullptr, "Common/ColorFadeTransition", true,
                                  1);
        // Only the plain TransitionPanel gets its template here; the colour fade is registered by
        // table entry alone.
        engine::Resources::RegisterTemplate("UI/Panels/Common/TransitionPanel", [](engine::GameObject* root) {
            UITemplates::MakePanelRoot(root);
            root->AddComponent<TransitionPanel>();
        });
    }
    static AbstractPanel* Transition() { return Mgr()->FindPanel(EngineUI::TransitionPanel); }
    // A next id of -1 stands for no next panel. The "x" travels through the transition as the open
    // parameter and reappears in the next panel's OnPanelOpen hook.
    static TransitionHelper::OpenParamPtr Builder(AbstractPanel* pre, int next, bool closePre) {
        auto builder = TransitionHelper::CreateBuilder();
        builder->SetPrePanel(pre).SetNextPanelUIID(next).SetNeedClosePrePanel(closePre).SetOpenParam(
            {std::string("x")});
        return builder;
    }
};

}  // namespace

TEST_F(TransitionTest, WithoutAnActionTheScreenIsCoveredAtOnceAndTheNextPanelOpensBehindIt) {
    TestPanel* pre = Open(TestUI::PanelA);
    Step();
    auto builder = Builder(pre, static_cast<int>(TestUI::PanelB), true);
    builder->Open();
    // The transition panel exists as soon as Open returns, before any frame has run.
    ASSERT_NE(Transition(), nullptr);
    EXPECT_EQ(SortIndex(Transition()), 10000010);
    Step();
    // Prepared and covered at once: the previous panel is closed, the next one still loading.
    EXPECT_EQ(Panel(TestUI::PanelA), nullptr);
    EXPECT_EQ(Panel(TestUI::PanelB), nullptr);
    StepFrames(4);
    // The order matters: the next panel must have been opened before it is told that the
    // transition is finished.
    EXPECT_EQ(PanelJournal::Hooks({"PanelB.OnPanelOpen(x)", "PanelB.OnTransitionFinish(true)"}),
              (std::vector<std::string>{"PanelB.OnPanelOpen(x)", "PanelB.OnTransitionFinish(true)"}));
    EXPECT_EQ(Transition(), nullptr);
    EXPECT_EQ(ActiveIDs(), std::vector<int>{2});
}

TEST_F(TransitionTest, TheEndsOfTheRun) {
    struct Case {
        const char* what;
        bool builder;
        int next;
        bool stillOpen;
    };
    const Case cases[] = {
        {"no builder: it closes itself", false, 0, false},
        {"no next panel: it uncovers without one", true, -1, false},
        {"an unregistered next panel: the screen stays covered", true, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPanel* pre = Open(TestUI::PanelA);
        Step();
        if (c.builder) {
            Builder(pre, c.next, false)->Open();
        } else {
            // Opened directly, the transition receives no builder and so has nothing to run; the
            // row's next value is unused.
            Mgr()->OpenTopPanel(EngineUI::TransitionPanel);
        }
        StepFrames(4);
        EXPECT_EQ(Transition() != nullptr, c.stillOpen);
        // None of the cases asks for the previous panel to be closed, so the very same object must
        // still be open.
        EXPECT_EQ(Panel(TestUI::PanelA), pre);
        // The unregistered case leaves its cover open, and PanelA survives every case, so
        // everything is cleared before the next one starts.
        Mgr()->DestroyAllPanel(nullptr);
        Step();
    }
}

TEST_F(TransitionTest, TheColorFadeFadesItsImageInAndAfterItsDelayOutAgain) {
    Open(TestUI::PanelA);
    Step();
    // The builder is handed over as the open parameter, because builder->Open() would open the
    // plain transition instead of this one.
    Mgr()->OpenTopPanel(EngineUI::ColorFadeTransition, nullptr,
                        {Builder(Panel(TestUI::PanelA), static_cast<int>(TestUI::PanelB), true)});
    auto* fade = dynamic_cast<ColorFadeTransition*>(Mgr()->FindPanel(EngineUI::ColorFadeTransition));
    ASSERT_NE(fade, nullptr);
    // Set after opening but before the first frame, in time for the fade out. Counted from the
    // first step, the image is half covered at 0.25 s, full by 0.55 s, still full at 0.95 s, about
    // half at 1.55 s and clear by 2.15 s.
    fade->m_FadeOutDelayTime = 0.5f;
    // This raw pointer is still read after the transition has closed. That relies on the 1 in its
    // table entry, which keeps a closed panel's object cached.
    engine::RawImage* image = fade->m_FadeImage.get();
    ASSERT_NE(image, nullptr);
    Step();
    StepSeconds(0.25f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    // The previous panel has to stay while the cover is still half transparent, or the player
    // would see it vanish.
    EXPECT_NE(Panel(TestUI::PanelA), nullptr);
    StepSeconds(0.3f);
    EXPECT_EQ(Panel(TestUI::PanelA), nullptr);
    // Covered; the delay holds the cover while the next panel opens behind it.
    StepSeconds(0.4f);
    EXPECT_NE(Panel(TestUI::PanelB), nullptr);
    EXPECT_NEAR(image->color.a, 1.0f, 0.01f);
    StepSeconds(0.6f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_NEAR(image->color.a, 0.0f, 0.01f);
    EXPECT_EQ(Mgr()->FindPanel(EngineUI::ColorFadeTransition), nullptr);
    EXPECT_EQ(PanelJournal::Of("PanelB.OnTransitionFinish").size(), 1u);
}

TEST_F(TransitionTest, TheFadeInOutActionClosesTheCircleOverTheScreenAndOpensIt) {
    // The effect's template is an asset-bundle asset; here it is served from the built-in resources.
    ResFactory::RegisterResCreate(FadeInOutAction::TEMPLATE_NAME, [](const std::string& name) {
        return InternalRes::Allocate(std::string(InternalRes::PREFIX_KEY) + name);
    });
    // The test keeps its own share of the action, so the effect and the handler can still be asked
    // for after the transition is gone.
    auto action = std::make_shared<FadeInOutAction>();
    auto builder = Builder(nullptr, static_cast<int>(TestUI::PanelB), false);
    builder->SetTransitionAction(action);
    builder->Open();
    StepFrames(3);
    // The reference turns false once the effect is destroyed, which the end of the test relies on.
    engine::Ref<SwitchAnimShaderEffect> effect(action->effect());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->parent()->gameObject(), Transition()->gameObject());
    // A share of the material outlives the effect, so its last radius can be read after the effect
    // is gone.
    std::shared_ptr<engine::Material> material = effect->m_Material;
    EXPECT_EQ(effect->m_Image->material, material);
    StepSeconds(0.5f);
    // Closing: the material follows the radius from frame to frame.
    EXPECT_LT(effect->radium(), 0.2f);
    EXPECT_GT(effect->radium(), -0.1f);
    EXPECT_LT(material->GetFloat(SwitchAnimShaderEffect::RADIUM_PROPERTY), 0.46f);
    StepSeconds(0.6f);
    EXPECT_NE(Panel(TestUI::PanelB), nullptr);
    // A negative radius means the circle is fully shut; only behind that cover may the next panel
    // appear.
    EXPECT_LT(material->GetFloat(SwitchAnimShaderEffect::RADIUM_PROPERTY), 0.0f);
    StepSeconds(1.2f);
    // Open again, and the transition closed with its effect.
    EXPECT_GT(material->GetFloat(SwitchAnimShaderEffect::RADIUM_PROPERTY), 0.4f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Transition(), nullptr);
    EXPECT_EQ(PanelJournal::Of("PanelB.OnTransitionFinish").size(), 1u);
    // The action must let go of the transition that used it, or it would hold on to a closed
    // panel.
    EXPECT_EQ(action->transitionHandler(), nullptr);
}

TEST_F(TransitionTest, TheCircleClosesOnTheDefaultEaseAndOpensEasingIn) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Effect");
    auto* image = go->AddComponent<engine::RawImage>();
    auto* effect = go->AddComponent<SwitchAnimShaderEffect>();
    effect->m_Material = std::make_shared<engine::Material>("m");
    // The resting radius of 0.5 belongs to neither fade; each fade sets its own starting value at
    // the call.
    EXPECT_EQ(effect->radium(), 0.5f);
    int done = 0;
    effect->FadeOut([&done] { ++done; });
    EXPECT_FLOAT_EQ(effect->radium(), -0.1f);
    StepSeconds(0.5f, 0.05f);
    // Opening eases in, so at half time it has covered 0.5 * 0.5 = 0.25 of the 0.56 between its
    // ends: -0.1 + 0.14 = 0.04.
    EXPECT_NEAR(effect->radium(), -0.1f + 0.56f * 0.25f, 0.02f);
    StepSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(effect->radium(), 0.46f);
    EXPECT_EQ(done, 1);
    effect->FadeIn([&done] { ++done; });
    EXPECT_FLOAT_EQ(effect->radium(), 0.46f);
    StepSeconds(1.1f, 0.05f);
    EXPECT_FLOAT_EQ(effect->radium(), -0.1f);
    EXPECT_FLOAT_EQ(effect->m_Material->GetFloat("_Radium"), -0.1f);
    // The test never assigned the image a material; the effect on the same object did.
    EXPECT_EQ(image->material, effect->m_Material);
    EXPECT_EQ(done, 2);
}

TEST_F(TransitionTest, APanelChainHidesWhatLiesBelowItsTopAndShowsItAgain) {
    PanelChain chain;
    EXPECT_EQ(chain.panelCount(), 0);
    chain.Open(TestUI::PanelA, nullptr);
    Step();
    TestPanel* a = Panel(TestUI::PanelA);
    chain.Open(TestUI::PanelB, nullptr, {std::string("b")});
    Step();
    // Opening the second panel hides the first through its visible flag; the object itself stays
    // open.
    EXPECT_FALSE(a->customVisibleFlag());
    EXPECT_EQ(chain.panelCount(), 2);
    EXPECT_EQ(PanelJournal::Of("PanelB.OnPanelOpen"), std::vector<std::string>{"PanelB.OnPanelOpen(b)"});
    // Passing PanelB as the master records its id in PanelC's entry, checked below.
    chain.Open(TestUI::PanelC, Panel(TestUI::PanelB));
    Step();
    EXPECT_EQ(Record(Panel(TestUI::PanelC))->m_NextMaster, Panel(TestUI::PanelB)->panelID());

    // Closing works at once: the top panel is gone and the one beneath visible again without a
    // frame in between.
    chain.CloseTopPanel();
    EXPECT_EQ(Panel(TestUI::PanelC), nullptr);
    EXPECT_TRUE(Panel(TestUI::PanelB)->customVisibleFlag());
    chain.CloseTopPanel();
    EXPECT_EQ(Panel(TestUI::PanelB), nullptr);
    EXPECT_TRUE(a->customVisibleFlag());
    // PanelA is named as the root explicitly, and closing the root then removes it.
    chain.rootPanel(a);
    chain.CloseRootPanel();
    EXPECT_EQ(Panel(TestUI::PanelA), nullptr);
}
