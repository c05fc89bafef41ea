// The parts of the 750 x 1334 design screen that the ad views cover while they show: the banner
// along the bottom edge, under every panel but the success panel, and the MRec across the middle,
// while the success panel is open. A real banner takes the taps there, so panel templates keep their
// controls and texts out of these areas.
#pragma once
#include "platform/ads/ad_screen.h"

namespace Halvane::Game::AdViewArea {

constexpr float kBannerHeight = platform::AdStrip::kBannerHeight;
// The MRec centred on the screen: its edges lie this far above and below the middle.
constexpr float kMRecHalfHeight = platform::AdStrip::kMRecHeight / 2;
// The room a control keeps from an ad view's edge.
constexpr float kClearance = 20;

}  // namespace Halvane::Game::AdViewArea
