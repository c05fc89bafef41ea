// AudioUnitID: the audio-unit ids the game keeps: the background track's (set by MusicMgr) and one
// that nothing sets.
#pragma once

namespace Halvane::Game {

struct AudioUnitID {
    static inline int MUSIC_BGID = 0;
    static inline int MUSIC_MONSTERBATTLE = 0;
};

}  // namespace Halvane::Game
