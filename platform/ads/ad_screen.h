// AdScreen: a full-screen ad as the person sees it, a canvas above every panel with its title
// ("interstitial", "rewarded video: wait or close") and a close button. It ends when the person
// closes it or when its running time (unscaled clock) is over, and says which. One at a time; it
// lives until it ends or the world is reset. Main thread only.
#pragma once
#include <functional>
#include <string>

namespace platform {

class AdScreen {
  public:
    // `onEnd(watchedToEnd)` runs once, on the main thread, when the screen goes.
    static void Open(const std::string& title, float duration, std::function<void(bool watchedToEnd)> onEnd);
    static bool IsOpen();
    // The close button.
    static void Close();
};

// AdStrip: a banner or MRec view on screen, a small canvas strip with the view's name, at the top,
// the middle or the bottom. Main thread only.
class AdStrip {
  public:
    enum class Place { Top, Middle, Bottom };
    // How high a strip is on the 750 x 1334 design screen at an edge (where a banner shows) and in
    // the middle (where an MRec shows); it runs the screen's width.
    static constexpr float kBannerHeight = 100;
    static constexpr float kMRecHeight = 250;
    static void Show(const std::string& unitId, const std::string& text, Place place);
    static void Hide(const std::string& unitId);
    static bool IsShown(const std::string& unitId);
};

}  // namespace platform
