// A fresh world for the level road: the game's content and panel registrations, the shipped language
// texts, a new player record and the small-game schedule (the shipped one unless a test sets one),
// with an analytics recorder. A test registers its own small-game scene where it needs to watch one.
#pragma once
#include <memory>
#include <string>

#include "framework/ui/ui_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace testing_support {

class LevelRoadTest : public WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static Halvane::Game::PlayerInfoData* Record();
    // The schedule from its JSON text, with the current entry computed for the record's level.
    static void UseSchedule(const std::string& json);
    // The record's level, and the schedule's entry refreshed for it (as the map's continue does).
    static void SetLevel(int curLevel);
    static bool IsOpen(Halvane::Game::UIID id);
    template <class P>
    static P* Find(Halvane::Game::UIID id) {
        return dynamic_cast<P*>(Velorn::UIMgr::S()->FindPanel(id));
    }
    // Opens the panel on top and runs the frame whose re-sort opens it.
    static void OpenTop(Halvane::Game::UIID id);
    // How many loaded scenes have that name.
    static int LoadedScenes(const std::string& name);

    std::shared_ptr<RecordingAdapter> analytics = std::make_shared<RecordingAdapter>("thinkingdata");
};

}  // namespace testing_support
