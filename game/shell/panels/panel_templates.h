// The templates of the game's shell panels (settings, rating and review, the small notices and
// confirmations), each registered at the loose-file path of its registration.
#pragma once

namespace engine {
class GameObject;
}

namespace Halvane::Game {

// Every template below.
void RegisterShellPanelTemplates();

void RegisterSettingPanelTemplate();
void RegisterReviewPanelTemplate();
// No network, the special-video offer, the log-out confirmation and notice, the privacy agreement,
// the healthy-gaming tip, and the unregistered fake ad loading screen and effect notice.
void RegisterNoticePanelTemplates();
// "Common/RatePanel" carries the game's RatePanel. The same layout also carries the five-star
// RatePanel of the global namespace, for a registration that wants that panel instead.
void RegisterRatePanelTemplate();
void BuildRatePanel(engine::GameObject* root);
void BuildStarRatePanel(engine::GameObject* root);

}  // namespace Halvane::Game
