// The wooden-block mode with its HUD and the panels the HUD opens: the wood scene of WoodGameTest
// over the game's panel manager, known woodshop prices, and stand-ins that record their opening
// arguments for the panels built elsewhere (the hourglass panel, the level map).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "game/shell/ids/ui_id.h"
#include "game/woodblock/wood_main_panel.h"
#include "support/recording_analytics.h"
#include "support/test_panels.h"
#include "wood_game_fixture.h"

namespace woodblock_testing {

class WoodHudTest : public WoodGameTest {
  protected:
    // Bomb 100, Rotate 80, Clear 150.
    static constexpr int kBombPrice = 100;
    static constexpr int kRotatePrice = 80;
    static constexpr int kClearPrice = 150;

    void SetUp() override;
    // As WoodGameTest's, with the panels prepared again.
    void Restart();

    WoodMainPanel& hud();
    // The woodshop rows "Id Price ItemType".
    static void Shop(const std::vector<std::vector<std::string>>& rows);
    // A primary-button click as the pointer delivers it (a widget that cannot be used ignores it).
    static void Tap(engine::Button* button);
    static bool IsOpen(Halvane::Game::UIID id);
    // The stand-in panel of that identifier, or null when it is not open.
    static testing_support::TestPanel* StandIn(Halvane::Game::UIID id);
    // A finger down and up on the screen where nothing of the board is.
    static void TapScreen();
    int& Coins();
    std::shared_ptr<testing_support::RecordingAdapter> analytics;

  private:
    void Prepare();
};

}  // namespace woodblock_testing
