// What the console and the screen picture show of the panel framework: hidden panels, and objects
// waiting on the hidden layer, are out of sight.
#include <gtest/gtest.h>

#include <string>

#include "app/canvas_view.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/ui_tools.h"
#include "support/panel_fixture.h"

using testing_support::TestUI;

namespace {

class PanelViewTest : public testing_support::PanelTest {
  protected:
    static std::string View() { return app::CaptureCanvas().text; }
    // The middle of the screen in a picture at scale 1.
    static engine::Color32 Middle() {
        engine::RgbaImage picture = engine::CanvasRenderer::Render();
        return picture.At(375, 667);
    }
};

}  // namespace

TEST_F(PanelViewTest, APanelHiddenByItsSwitchOrByACoverIsNeitherPrintedNorDrawn) {
    Open(TestUI::PanelA);
    Step();
    EXPECT_EQ(View(), "== PanelA ==\nPanelA\n");
    const engine::Color32 page = Middle();
    Mgr()->SetPanelVisible(TestUI::PanelA, false);
    Step();
    EXPECT_EQ(View(), "");
    EXPECT_NE(Middle(), page);
    Mgr()->SetPanelVisible(TestUI::PanelA, true);
    Open(TestUI::CoverPanel, Velorn::PanelType::Top);
    Step();
    EXPECT_EQ(View(), "== CoverPanel ==\nCover\n");
    EXPECT_NE(Middle(), page);
}

TEST_F(PanelViewTest, WhatWaitsOnTheHiddenLayerInsideAShownPanelIsNeitherPrintedNorDrawn) {
    testing_support::TestPanel* panel = Open(TestUI::PanelA);
    Step();
    // As a pooled object waits: active, in place, on the layer the UI camera leaves out.
    engine::Image* square = ui_test::MakeImage("Waiting", panel->gameObject(), {200, 200});
    square->color = engine::Color::red();
    auto* label = ui_test::MakeRect("Label", square->gameObject(), {200, 200})
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    label->text = "Waiting";
    label->raycastTarget = false;
    Velorn::UITools::SetGameObjectLayer(square->gameObject(), Velorn::UITools::HIDE_LAYER);
    EXPECT_EQ(View(), "== PanelA ==\nPanelA\n");
    EXPECT_NE(Middle(), (engine::Color32{255, 0, 0, 255}));
    Velorn::UITools::SetGameObjectLayer(square->gameObject(), Velorn::UITools::UI_LAYER);
    EXPECT_EQ(View(), "== PanelA ==\nPanelA\nWaiting\n");
    EXPECT_EQ(Middle(), (engine::Color32{255, 0, 0, 255}));
}
