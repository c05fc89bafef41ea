// GameAudioMgr: plays the wooden-block mode's sounds by name of a GameAudioClips value, once each,
// through the audio manager (silent while sound is switched off). A plain singleton without state.
#pragma once
#include <string_view>

#include "framework/core/singletons/singleton.h"

enum class GameAudioClips : int {
    AddMoney = 0,
    AddScore = 1,
    Fail = 2,
    OpenPanel = 3,
    Pop_Bom = 4,
    Pop_Rotate = 5,
    PuzzleDown = 6,
    PuzzleEliminate = 7,
    PuzzleRegenerate = 8,
    PuzzleReturn = 9,
};

// The value's name, which is also its clip's name.
std::string_view GameAudioClipName(GameAudioClips clip);

class GameAudioMgr : public Velorn::TSingleton<GameAudioMgr> {
  public:
    void PlayOneShot(GameAudioClips clip);
};
