// AudioMgr: plays the background music on its one music unit and sound effects on pooled sound
// units, all by clip name; every play hands back an id (from 1, never reused; -1 when nothing could
// start) through which the sound is stopped, paused, resumed or changed, and every unit reports its
// end on a timer of the unscaled clock. The sound and music switches are kept in the preference
// store. A component singleton on "[Tools]/AudioMgr", whose object carries the 2D audio sources.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class AudioMgr : public TMonoSingleton<AudioMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/AudioMgr";
    static constexpr const char* SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr const char* MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    class AudioUnit;
    class AudioUnit3D;

    bool isSoundEnable() const { return m_IsSoundEnable; }
    // A change is stored and switches every sound source (the music's excepted) on or off.
    void isSoundEnable(bool value);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void isMusicEnable(bool value);
    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    // A positive value caps the sound units ever made; 0 or less: no cap.
    void maxPlaySoundCount(int value);

    // Starts `name` on the music unit; the name already set keeps playing and keeps its id.
    int PlayBg(const std::string& name, bool loop, const Run<int>& callBack = nullptr,
               int customEventID = -1);
    int PlaySound(const std::string& name, bool loop = false, const Run<int>& callBack = nullptr,
                  int customEventID = -1);
    int PlaySound3D(const std::string& name, engine::GameObject* parent, float minDistance, float maxDistance,
                    bool loop, const Run<int>& callBack = nullptr, int customEventID = -1);
    int PlaySound3D(const std::string& name, engine::GameObject* parent, bool loop,
                    const Run<int>& callBack = nullptr, int customEventID = -1);
    void SetSound3dDistance(float min, float max);
    // One unit per clip name: a second call fires the clip again on it, overlapping.
    int PlaySoundShoot(const std::string& name);
    // -1 while `name` plays, unless `replace` stops the running one first.
    int PlaySoundSingleton(const std::string& name, bool replace);

    // Each is false for an id no unit holds now.
    bool Stop(int id);
    bool Pause(int id);
    bool Resume(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, const Run<int>& l);
    int GetBGID() const;

    // The stop listener of the units played through PlaySoundShoot and PlaySoundSingleton.
    void OnSingleAudioFinish(int id);

    void OnSingletonInit() override;

  protected:
    void OnDestroy() override;

  private:
    void ApplySoundSwitch();
    int PlayAndEnter(const std::string& name);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    std::shared_ptr<AudioUnit> m_MainUnit;
    std::map<std::string, std::shared_ptr<AudioUnit>> m_SingletonSoundMap;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
    float m_MinDistance = 0;
    float m_MaxDistance = 10;
};

}  // namespace Velorn
