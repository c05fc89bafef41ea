// The hourglass panel's template: a dim, and a card with the hourglass (one sand picture per
// step), the chest countdown, the free and video buttons with their cuts, the later "no thanks"
// button, and the video offer that the free button shows first.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/woodblock/sandglass_panel.h"
#include "game/woodblock/wood_panel_parts.h"

namespace Halvane::Game {

namespace {

constexpr const char* kSandglassPanelPath = "UI/Panels/Panels/SandglassPanel";
constexpr engine::Vector2 kChoiceButton{420, 110};

// The plate ignores raycasts, so a decoration does not swallow presses meant for a button beneath
// it.
engine::GameObject* Flat(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 offset, engine::Color color) {
    engine::GameObject* go = GameUI::Node(name, parent, size, offset)->gameObject();
    GameUI::Plate(go, color)->raycastTarget = false;
    return go;
}

// The hourglass of sand step `step`, shown only for its step.
engine::GameObject* Hourglass(engine::GameObject* parent, int step) {
    // All the steps' pictures share one place on the card, so no more than one may be active at a
    // time. OnPanelOpen turns on the one for its step.
    engine::GameObject* glass =
        WoodPanelParts::Hourglass("SandFx" + std::to_string(step), parent, {120, 170}, {0, 110}, step);
    glass->SetActive(false);
    return glass;
}

// The caption moves up by 18 to make room for the cut below it. The returned label starts empty,
// and the panel's ShowCut writes it at opening.
engine::Text* CutLabel(engine::Button* button) {
    GameUI::Caption(button)->transform()->localPosition({0, 18, 0});
    return GameUI::Label("Cut", button->gameObject(), "", 28, {380, 40}, {0, -28}, GameUI::kAccent);
}

void BuildOffer(SandglassPanel* panel, engine::GameObject* card) {
    engine::GameObject* offer = Flat("Adpanel_A", card, {560, 420}, {0, -40}, GameUI::kBackground);
    // Turned back on after Flat, because the offer lies over the choice buttons and must keep
    // presses from reaching them. It spans y -250 to 170 on the card, and those buttons span -235
    // to -125.
    offer->GetComponent<engine::Image>()->raycastTarget = true;
    PanelParts::KeyLabel("Offer", offer, "SandglassPanel_Offer", 32, {500, 110}, {0, 120});
    panel->m_Text_A = GameUI::Label("Text_A", offer, "", 44, {300, 60}, {0, 30}, GameUI::kAccent);
    panel->m_AdBtn_A =
        PanelParts::KeyButton("AdBtn_A", offer, "SandglassPanel_Video", PanelParts::kWideButton, {0, -70});
    panel->m_QuitBtn_A = PanelParts::CloseButton(offer);
    // Stays hidden until the free button's first press opens it.
    offer->SetActive(false);
    panel->m_Adpanel_A = offer;
}

void BuildSandglassPanel(engine::GameObject* root) {
    auto* panel = PanelParts::PanelRoot<SandglassPanel>(root);
    // A child of the root and not of the card, so it stays out of the card's scaling and can
    // appear on its own timer.
    panel->m_BackGround = WoodPanelParts::Dim(root, "BackGround");
    engine::GameObject* card = PanelParts::Card(root, {620, 760});
    // The panel scales this object from 0 to 1, which takes all the texts, pictures and buttons on
    // the card along with it.
    panel->m_MainObj = card;
    PanelParts::KeyLabel("Title", card, "SandglassPanel_Title", 44, {560, 70}, {0, 320})->color =
        GameUI::kAccent;
    // The index is the sand step that the panel is opened with, so each picture must be stored at
    // its own step.
    for (int step = 0; step < SandglassPanel::kSandSteps; ++step)
        panel->m_SandFx[static_cast<size_t>(step)] = Hourglass(card, step);
    PanelParts::KeyLabel("Text", card, "SandglassPanel_Text", 28, {560, 50}, {0, -5});
    // Minutes go in slot 0 and seconds in slot 1; the colon between them is fixed text that the
    // panel does not hold.
    panel->m_TimeText[0] = GameUI::Label("Minutes", card, "00", 48, {90, 64}, {-55, -65}, GameUI::kText);
    GameUI::Label("Colon", card, ":", 48, {20, 64}, {0, -65}, GameUI::kText);
    panel->m_TimeText[1] = GameUI::Label("Seconds", card, "00", 48, {90, 64}, {55, -65}, GameUI::kText);

    // The free and video buttons take the same place, as the panel shows only one of them at an
    // opening.
    engine::Button* free =
        PanelParts::KeyButton("FreeButton", card, "SandglassPanel_Free", kChoiceButton, {0, -180});
    panel->m_QuitTimeText = CutLabel(free);
    engine::Button* video =
        PanelParts::KeyButton("AdButton", card, "SandglassPanel_Video", kChoiceButton, {0, -180});
    panel->m_RewoardTimeText = CutLabel(video);
    // A child of the video button, so it shows and hides with it. The tutorial hides it
    // separately, since its press plays no video.
    engine::GameObject* sign = Flat("GuidADImg", video->gameObject(), {64, 40}, {170, 35}, GameUI::kAccent);
    GameUI::Label("Text", sign, "AD", 24, {64, 40}, {0, 0}, GameUI::kBackground);
    panel->m_GuidADImg = sign;
    // The order matters: the panel binds the free handler to slot 0 and the video handler to slot
    // 1, and shows them by the same indexes.
    panel->m_ChangePuzzleButton = {free, video};
    // Sits below the choice buttons, clear of the offer's lower edge at -250: its own top edge is
    // at -260.
    panel->m_QuitButton =
        PanelParts::KeyButton("QuitButton", card, "SandglassPanel_Quit", {300, 80}, {0, -300});
    BuildOffer(panel, card);
}

}  // namespace

void RegisterSandglassPanelTemplate() {
    engine::Resources::RegisterTemplate(kSandglassPanelPath, BuildSandglassPanel);
}

}  // namespace Halvane::Game
