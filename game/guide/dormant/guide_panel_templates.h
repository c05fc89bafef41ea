// Templates of the game's own guide panels (guide words, clip cover, skip offer, spotlight, dialogue
// tips, named-method click), at the loose-file
// paths "Guide/<PanelName>". The game registers no panel entry for them: whoever opens them adds
// the entry with these names.
#pragma once

namespace Halvane::Game {

inline constexpr const char* kGuideWordsPanelName = "Guide/GuideWordsPanel";
inline constexpr const char* kUIClipPanelName = "Guide/UIClipPanel";
inline constexpr const char* kSkipGuidePanelName = "Guide/SkipGuidePanel";
inline constexpr const char* kMyGuidePanelName = "Guide/MyGuidePanel";
inline constexpr const char* kMyGuideTipsPanelName = "Guide/MyGuideTipsPanel";
inline constexpr const char* kWorldGuideClickPanelName = "Guide/WorldGuideClickPanel";

void RegisterGuidePanelTemplates();

}  // namespace Halvane::Game
