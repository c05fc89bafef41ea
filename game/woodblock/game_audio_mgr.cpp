/*
 * Turns a clip value into its sound name by position and passes that name to the audio manager, if
 * there is one.
 */
#include "game/woodblock/game_audio_mgr.h"

#include <array>
#include <string>

#include "framework/ui/audio/audio_mgr.h"

std::string_view GameAudioClipName(GameAudioClips clip) {
    // The order must follow the enum's numbers: value 5 picks "Pop_Rotate".
    static constexpr std::array<std::string_view, 10> kNames = {
        "AddMoney",         "AddScore",    "Fail",       "OpenPanel",
        "Pop_Bom",          "Pop_Rotate",  "PuzzleDown", "PuzzleEliminate",
        "PuzzleRegenerate", "PuzzleReturn"};
    // A negative value becomes a huge index, so the single upper check answers both ends with an
    // empty name.
    const auto index = static_cast<size_t>(clip);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

void GameAudioMgr::PlayOneShot(GameAudioClips clip) {
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS())
        audio->PlaySound(std::string(GameAudioClipName(clip)), false, nullptr, -1);
}
