// The game's part in the guide engine: the events and panels of its own that guide cells may name.
#include <gtest/gtest.h>

#include "framework/guide/event_trigger.h"
#include "framework/guide/guide_enum_registry.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/modules/guide_module.h"
#include "game/shell/ids/ui_id.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;

namespace {

class GuideModuleTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(GuideModuleTest, GuideCellsMayNameTheGamesEventsAndPanels) {
    // The names have to be registered before a cell's text can be resolved.
    GuideModule::RegisterGuideNames();
    Velorn::EventTrigger trigger;
    // A cell gives the enum's full name first and the member's name second; the trigger turns the
    // pair into the numeric event id.
    trigger.SetParam({std::string("Halvane.Game.EventID"), std::string("OnWoodGameStart")});
    EXPECT_EQ(trigger.eventID(), static_cast<int>(EventID::OnWoodGameStart));
    EXPECT_EQ(Velorn::GuideEnumRegistry::ValueOf("Halvane.Game.UIID", "MainGamePanel"),
              static_cast<int>(UIID::MainGamePanel));
    EXPECT_EQ(Velorn::GuideEnumRegistry::ValueOf("Halvane.Game.UIID", "CheatingPanel"),
              static_cast<int>(UIID::CheatingPanel));
    // An unknown member throws instead of yielding some default id, so a misspelt cell cannot
    // quietly point at another panel.
    EXPECT_THROW(Velorn::GuideEnumRegistry::ValueOf("Halvane.Game.UIID", "NoSuchPanel"), std::exception);
}
