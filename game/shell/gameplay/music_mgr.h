// MusicMgr: the background track: the constant table's MUSIC_BG on the audio manager's one music
// unit, started at volume 0. A plain singleton.
#pragma once
#include <string>

#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class MusicMgr : public Velorn::TSingleton<MusicMgr> {
  public:
    void PlayBgMusic();
    void StopBgMusic();
    void PauseBgMusic();
    void ResumeBgMusic();

    bool isBgMusicPlaying() const { return m_IsBgMusicPlaying; }

  private:
    bool m_IsBgMusicPlaying = false;
    std::string abTestBgMusicName = "test";
};

}  // namespace Halvane::Game
