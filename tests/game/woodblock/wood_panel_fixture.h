// The mode's scene with its panels: the panel registrations and templates, the shipped language
// texts, woodgame rows of the test's own, and a recorder of analytics events; helpers that open a
// panel and find it, and read what the mode's events carried.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/sdk/i_data_analysis_adapter.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ids/ui_id.h"
#include "support/recording_analytics.h"
#include "wood_game_fixture.h"

namespace woodblock_testing {

class WoodPanelTest : public WoodGameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the woodgame table: rows of Id, ItemType, Min, Max.
    static void UseWoodgame(const std::vector<std::vector<std::string>>& rows);
    // Box 20..50, FreeTime 3..3, VideoTime 10..10.
    static void UseFixedWoodgame();

    template <class P>
    static P* Open(Halvane::Game::UIID id, const engine::ObjectArray& args = {}) {
        Velorn::UIMgr::S()->OpenPanel(id, args);
        Step();
        return Find<P>(id);
    }
    template <class P>
    static P* Find(Halvane::Game::UIID id) {
        return dynamic_cast<P*>(Velorn::UIMgr::S()->FindPanel(id));
    }
    static bool IsOpen(Halvane::Game::UIID id) { return Velorn::UIMgr::S()->FindPanel(id) != nullptr; }

    // Every payload of that event, as "[1800]" ("[]" without one).
    std::vector<std::string> Payloads(Halvane::Game::EventID key) const;
    void Listen(Halvane::Game::EventID key);

    // The analytics events the panels sent.
    std::shared_ptr<testing_support::RecordingAdapter> analytics =
        std::make_shared<testing_support::RecordingAdapter>("thinkingdata");

  private:
    void OnEvent(int key, const engine::ObjectArray& param);
    std::vector<std::pair<int, std::string>> payloads_;
    std::vector<Halvane::Game::EventID> listened_;
};

}  // namespace woodblock_testing
