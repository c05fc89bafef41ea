// The score ranking: a dialog with a title, a masked vertical list of ranking rows, a login
// button and a close button. A row shows its place ("No.1"), the player's photo, name and score
// on a background in one of two colours; the first three places show a crown (gold, silver,
// bronze, drawn here) in the name's place. The row template is an inactive child of the list.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/ui/image.h"
#include "framework/sdk/social/dormant/fb_photo_view.h"
#include "framework/sdk/social/dormant/fb_rank_cell.h"
#include "framework/sdk/social/dormant/fb_rank_panel.h"
#include "framework/sdk/social/dormant/social_panel_templates.h"
#include "framework/ui/list/u_simple_list_view.h"
#include "framework/ui/templates/template_controls.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn::SocialPanelTemplates {

namespace {
// The cell's controls are placed by hand for this size, so a change here means moving them too.
constexpr engine::Vector2 kCellSize{600, 120};
constexpr engine::Color kDialogColor{0.93f, 0.95f, 1.0f, 1.0f};
constexpr engine::Color kEvenRowColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kOddRowColor{0.86f, 0.9f, 0.97f, 1.0f};
constexpr int kCrownWidth = 32;
constexpr int kCrownHeight = 24;

// A crown of three spikes on a band, in one colour on a transparent ground.
std::shared_ptr<engine::Sprite> CrownSprite(const std::string& name, engine::Color32 color) {
    // 32 * 24 pixels of 4 bytes make 3072 bytes, all zero, so each pixel not painted below stays
    // transparent.
    std::vector<uint8_t> rgba(static_cast<size_t>(kCrownWidth * kCrownHeight) * 4, 0);
    constexpr int kBandTop = 16;
    for (int y = 0; y < kCrownHeight; ++y) {
        for (int x = 0; x < kCrownWidth; ++x) {
            bool band = y >= kBandTop && x >= 2 && x < kCrownWidth - 2;
            bool spike = false;
            for (int centre : {4, 16, 27}) {
                // A spike widens by one pixel to each side every four rows: one pixel wide in row
                // 0, three in row 4 and seven in row 15, just before the band begins in row 16.
                if (y < kBandTop && std::abs(x - centre) * kBandTop <= y * 4) spike = true;
            }
            if (!band && !spike) continue;
            // Rows are stored one after another: the band's first pixel, x 2 in row 16, starts at
            // (16 * 32 + 2) * 4 = 2056.
            size_t i = static_cast<size_t>(y * kCrownWidth + x) * 4;
            rgba[i] = color.r;
            rgba[i + 1] = color.g;
            rgba[i + 2] = color.b;
            // Painted pixels are fully opaque; the alpha of the given colour is not used.
            rgba[i + 3] = 255;
        }
    }
    auto texture = std::make_shared<engine::Texture>(name, kCrownWidth, kCrownHeight, std::move(rgba));
    return std::make_shared<engine::Sprite>(name, std::move(texture),
                                            engine::Rect(0, 0, kCrownWidth, kCrownHeight));
}

// Builds one row and links its controls to the FBRankCell on the cell's root. The component must
// sit there, because FBRankPanel::OnCellRenderer looks for it on the root it is given.
void BuildCell(engine::GameObject* cell) {
    UITemplates::ListCellRoot(cell, kCellSize);
    auto* row = cell->AddComponent<FBRankCell>();
    row->m_SelfBackGround = cell->AddComponent<engine::Image>();
    // Only the two colours are stored here; FBRankCell::SetData picks one by the row's index.
    row->m_FirstColor = kEvenRowColor;
    row->m_ScenedColor = kOddRowColor;
    row->m_RankNum = UITemplates::PlacedLabel("RankNum", cell, {110, 60}, {-235, 0}, "", 28);

    engine::GameObject* photo = UITemplates::PlacedNode("Icon", cell, {96, 96}, {-125, 0})->gameObject();
    auto* icon = photo->AddComponent<FBPhotoView>();
    icon->m_Image = photo->AddComponent<engine::RawImage>();
    // Asks for as many pixels as the node has units, 96 by 96.
    icon->m_PhotoWidth = 96;
    icon->m_PhotoHeight = 96;
    row->m_Icon = icon;

    row->m_NameLabel = UITemplates::PlacedLabel("NameLabel", cell, {240, 60}, {60, 0}, "", 28);
    // Has the same centre as the name label. The two can share the place because SetData shows one
    // and hides the other.
    row->m_RankIcon = UITemplates::PlacedImage("RankIcon", cell, {64, 48}, {60, 0}, engine::Color::white());
    row->m_MaxScore = UITemplates::PlacedLabel("MaxScore", cell, {120, 60}, {235, 0}, "", 28);

    engine::GameObject* crowns = UITemplates::PlacedNode("Crowns", cell, {64, 48}, {60, 0})->gameObject();
    // These images are a store of sprites and are not shown themselves: SetData copies the sprite
    // of one of them to the rank icon.
    crowns->SetActive(false);
    // The order matters, since the row index picks the crown: index 0 takes the first colour.
    const engine::Color32 colours[] = {{255, 196, 37, 255}, {192, 196, 206, 255}, {196, 122, 52, 255}};
    for (int place = 0; place < 3; ++place) {
        std::string name = "Crown" + std::to_string(place + 1);
        // 64 by 48 is twice the drawn 32 by 24, so the crown keeps its proportions.
        engine::Image* crown = UITemplates::PlacedImage(name, crowns, {64, 48}, {}, engine::Color::white());
        crown->sprite = CrownSprite(name, colours[place]);
        row->m_CrownImage.emplace_back(crown);
    }
}

// In a dialog 1100 high the list reaches from 430 down to -390, between the title, which ends at
// 450, and the buttons, which begin at -425.
void BuildRankPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* dialog =
        UITemplates::PlacedImage("Dialog", root, {680, 1100}, {}, kDialogColor)->gameObject();
    UITemplates::Translated(UITemplates::PlacedLabel("Title", dialog, {600, 80}, {0, 490}, "", 40),
                            "Social_Rank_Title");

    auto* panel = root->AddComponent<FBRankPanel>();
    // BuildCell is passed on as the builder of the row template. The panel sets the renderer and
    // the row count when it opens and updates.
    panel->m_ListView =
        UITemplates::VerticalList(dialog, {640, 820}, {0, 20}, kDialogColor, Alignment::Left, 8, BuildCell);
    panel->m_LoginButton = UITemplates::Translated(
        UITemplates::LabelledButton("LoginButton", dialog, {240, 90}, {-140, -470}, ""), "Social_Login");
    panel->m_CloseButton = UITemplates::Translated(
        UITemplates::LabelledButton("CloseButton", dialog, {240, 90}, {140, -470}, ""), "Social_Close");
}
}  // namespace

// Registered from here because the builder is visible in this source only.
void RegisterSocialRankTemplate() {
    engine::Resources::RegisterTemplate(TemplatePath(kFBRankPanel), BuildRankPanel);
}

}  // namespace Velorn::SocialPanelTemplates
