// Every panel of the game's registry, opened with the game's ads showing as they do in play (the
// banner from the start, the MRec instead while the success panel is open): no control a player
// taps and no text a player reads lies under an ad view, where a phone's ad would take the taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_adapters.h"
#include "framework/ads/ads_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_data_table.h"
#include "game/shell/ids/ui_id.h"
#include "game/tables/td_levels_table.h"
#include "level_road_fixture.h"
#include "platform/ads/mediation_client_a.h"
#include "support/screen_rect.h"

using namespace Halvane::Game;

namespace Halvane::Game {
// Names the panel in a failure message.
void PrintTo(UIID id, std::ostream* out) {
    *out << "UIID " << static_cast<int>(id);
}
}  // namespace Halvane::Game

namespace {

using engine::Rect;
using testing_support::Intersection;
using testing_support::Overlap;
using testing_support::ScreenRect;

// The part of the object that can show: cut to the screen and to the masks above it.
Rect ShownRect(engine::RectTransform* rt) {
    Rect shown = Intersection(ScreenRect(rt), Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                                   static_cast<float>(engine::Screen::height())));
    for (engine::GameObject* at = rt->gameObject()->parent(); at; at = at->parent()) {
        auto* mask = at->GetComponent<engine::Mask>();
        if (mask && mask->isActiveAndEnabled())
            shown = Intersection(shown, ScreenRect(engine::AsRectTransform(at)));
    }
    return shown;
}

class AdViewAreaTest : public testing_support::LevelRoadTest, public testing::WithParamInterface<UIID> {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        // The shipped placements, served by the mediation stand-in as in the program.
        Velorn::RegisterAdsAdapters();
        const Velorn::TDTableMetaData& ads = Velorn::TDAdConfigTable::GetAdMetaData();
        Velorn::TableReadThreadWork::ReadSync(ads.onParse(), ads.tableName);
        // The shipped stories, whose level 5 opens with three answers.
        Velorn::TableReadThreadWork::ReadSync(TDLevelsTable::metaData().onParse(),
                                              std::string(TDLevelsTable::TableName));
        config.adsConfig.applovinMaxConfig.sdk_key = "test-key";
        config.adsConfig.tradPlusConfig.isEnable = false;
        Velorn::AdsMgr::S()->InitSupportedAdapter(&config);
        Settle();
        // From level 5 on, every button of the level map shows.
        SetLevel(5);
        Velorn::AdsMgr::S()->ShowBanner("Banner0");
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            platform::MediationClientA::WaitForDeliveries();
            Step();
        }
    }
    // The ad views on the screen now.
    static std::vector<Rect> AdViews() {
        std::vector<Rect> views;
        for (engine::Canvas* canvas : engine::GameObject::FindObjectsOfType<engine::Canvas>()) {
            engine::GameObject* root = canvas->gameObject();
            if (root->name().rfind("[AdStrip]", 0) != 0 || !root->activeInHierarchy()) continue;
            if (engine::GameObject* strip = root->FindChild("Strip"))
                views.push_back(ScreenRect(engine::AsRectTransform(strip)));
        }
        return views;
    }

    Velorn::SDKConfig config;
};

TEST_P(AdViewAreaTest, NothingAPlayerTapsOrReadsLiesUnderAnAdViewShownWithThePanel) {
    const UIID id = GetParam();
    if (!Velorn::UIDataTable::Get(id)) GTEST_SKIP() << "not registered";
    OpenTop(id);
    StepSeconds(0.5f);
    Velorn::AbstractPanel* panel = Velorn::UIMgr::S()->FindPanel(id);
    if (!panel) GTEST_SKIP() << "opens no panel here";
    Settle();
    const std::vector<Rect> views = AdViews();
    ASSERT_FALSE(views.empty()) << "the banner or the MRec shows with every panel";
    for (engine::Selectable* control : panel->gameObject()->GetComponentsInChildren<engine::Selectable>()) {
        if (!control->IsInteractable()) continue;
        const Rect shown = ShownRect(control->rectTransform());
        for (const Rect& view : views)
            EXPECT_FALSE(Overlap(shown, view)) << "the control " << control->gameObject()->name();
    }
    for (engine::Text* text : panel->gameObject()->GetComponentsInChildren<engine::Text>()) {
        if (text->text.empty() || text->color.a <= 0) continue;
        const Rect shown = ShownRect(text->rectTransform());
        for (const Rect& view : views)
            EXPECT_FALSE(Overlap(shown, view)) << "the text \"" << text->text << "\"";
    }
}

std::vector<UIID> AllPanelIds() {
    std::vector<UIID> ids;
    for (const Velorn::EnumMember& member : EnumMembers(UIID{}))
        ids.push_back(static_cast<UIID>(member.value));
    return ids;
}

std::string PanelName(const testing::TestParamInfo<UIID>& info) {
    for (const Velorn::EnumMember& member : EnumMembers(UIID{}))
        if (member.value == static_cast<int>(info.param)) return std::string(member.name);
    return std::to_string(static_cast<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, AdViewAreaTest, testing::ValuesIn(AllPanelIds()), PanelName);

}  // namespace
