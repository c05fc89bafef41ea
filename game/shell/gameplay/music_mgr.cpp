/*
 * Starts, stops, pauses and resumes the background track through the unit id that PlayBgMusic
 * stores in AudioUnitID::MUSIC_BGID. The other three calls act on that id, so PlayBgMusic has to
 * come first.
 */
#include "game/shell/gameplay/music_mgr.h"

#include "framework/tables/td_const_table.h"
#include "framework/ui/audio/audio_mgr.h"
#include "game/shell/gameplay/audio_unit_id.h"
#include "game/tables/const_type.h"

namespace Halvane::Game {

void MusicMgr::PlayBgMusic() {
    // Set before the audio check, so the flag tells what was last asked for, even when no audio
    // manager exists.
    m_IsBgMusicPlaying = true;
    Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS();
    if (!audio) return;
    AudioUnitID::MUSIC_BGID = audio->PlayBg(Velorn::TDConstTable::QueryString(ConstType::MUSIC_BG, ""), true);
    // Needs the id from the line above, since the volume is set per unit.
    audio->SetVolume(AudioUnitID::MUSIC_BGID, 0);
}

void MusicMgr::StopBgMusic() {
    m_IsBgMusicPlaying = false;
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS()) audio->Stop(AudioUnitID::MUSIC_BGID);
}

void MusicMgr::PauseBgMusic() {
    m_IsBgMusicPlaying = false;
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS()) audio->Pause(AudioUnitID::MUSIC_BGID);
}

void MusicMgr::ResumeBgMusic() {
    m_IsBgMusicPlaying = true;
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS()) audio->Resume(AudioUnitID::MUSIC_BGID);
}

}  // namespace Halvane::Game
