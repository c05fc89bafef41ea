/*
 * Plays music and sounds through audio units and answers each request with an id that later calls
 * use to control the sound. Music stays on one main unit allocated at init, while other sounds
 * allocate a unit per play. The singleton map holds named sounds that should not overlap; a stop
 * listener takes an entry out again. The sound and music switches are kept in PlayerPrefs and
 * applied to existing sources as well as passed to new ones.
 */
#include "framework/ui/audio/audio_mgr.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"
#include "framework/ui/audio/audio_unit.h"
#include "framework/ui/audio/audio_unit_3d.h"

namespace Velorn {
namespace {

// Runs `action` on the unit that holds `id`; false when none does.
template <class F>
bool WithUnit(int id, F&& action) {
    // The shared pointer keeps the unit alive while the action runs, even if the action makes
    // other holders let go of it.
    std::shared_ptr<AudioMgr::AudioUnit> unit = AudioMgr::AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    action(*unit);
    return true;
}

}  // namespace

void AudioMgr::OnSingletonInit() {
    // With no saved value the default of 1 leaves the switch on.
    m_IsSoundEnable = engine::PlayerPrefs::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = engine::PlayerPrefs::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>::S()->Init(m_MaxCacheSoundCount, 1);
    // The 3D units keep to the same number of idle units.
    ObjectPool<AudioUnit3D>::S()->Init(m_MaxCacheSoundCount, 0);
    m_MainUnit = AudioUnit::Allocate();
    m_MainUnit->m_UsedCache = false;
}

void AudioMgr::OnDestroy() {
    // The units hold timers and loaders: a manager that goes ends every sound with it.
    m_SingletonSoundMap.clear();
    // The map is already empty, so a stop listener that runs now finds no entry to erase.
    AudioUnit::StopAll();
}

void AudioMgr::isSoundEnable(bool value) {
    if (value == m_IsSoundEnable) return;
    m_IsSoundEnable = value;
    engine::PlayerPrefs::SetInt(SOUND_STATE_RECORD_KEY, value ? 1 : 0);
    ApplySoundSwitch();
}

// The plain sounds have their sources on the manager's own object, next to the music source, which
// is left out because it follows the music switch. The 3D sounds sit on other objects and are
// found by their tag.
void AudioMgr::ApplySoundSwitch() {
    engine::AudioSource* music = m_MainUnit ? m_MainUnit->audioSource() : nullptr;
    for (engine::AudioSource* source : gameObject()->GetComponents<engine::AudioSource>()) {
        if (source != music) source->enabled(m_IsSoundEnable);
    }
    std::vector<engine::AudioSource*> spatial;
    engine::ForEachSceneObject(false, [&spatial](engine::GameObject* go) {
        if (go->CompareTag(AudioUnit3D::TAG)) {
            if (auto* source = go->GetComponent<engine::AudioSource>()) spatial.push_back(source);
        }
        return true;
    });
    // Switched after the walk: enabling a source may start its clip, which must not disturb it.
    for (engine::AudioSource* source : spatial)
        source->enabled(m_IsSoundEnable);
}

void AudioMgr::isMusicEnable(bool value) {
    if (value == m_IsMusicEnable) return;
    m_IsMusicEnable = value;
    engine::PlayerPrefs::SetInt(MUSIC_STATE_RECORD_KEY, value ? 1 : 0);
    if (engine::AudioSource* music = m_MainUnit ? m_MainUnit->audioSource() : nullptr) music->enabled(value);
}

void AudioMgr::maxPlaySoundCount(int value) {
    m_MaxPlaySoundCount = value;
    // The pool gets no negative limit: -1 is passed on as 0, while the field keeps the value as
    // given.
    ObjectPool<AudioUnit>::S()->maxCreateCount(value > 0 ? value : 0);
}

// Each call reuses the main unit, so new music takes the place of the old. An empty name is passed
// on to the unit, whereas PlaySound refuses it.
int AudioMgr::PlayBg(const std::string& name, bool loop, const Run<int>& callBack, int customEventID) {
    m_MainUnit->SetAudio(gameObject(), name, loop, m_IsMusicEnable);
    m_MainUnit->SetOnFinishListener(callBack);
    m_MainUnit->customEventID(customEventID);
    return m_MainUnit->id();
}

// Answers -1 for an empty name or when no unit can be allocated. With sound switched off a unit is
// still set up and its id returned; the unit is told of the switch through SetAudio.
int AudioMgr::PlaySound(const std::string& name, bool loop, const Run<int>& callBack, int customEventID) {
    if (name.empty()) return -1;
    std::shared_ptr<AudioUnit> unit = AudioUnit::Allocate();
    if (!unit) return -1;
    unit->SetAudio(gameObject(), name, loop, m_IsSoundEnable);
    unit->SetOnFinishListener(callBack);
    unit->customEventID(customEventID);
    return unit->id();
}

int AudioMgr::PlaySound3D(const std::string& name, engine::GameObject* parent, float minDistance,
                          float maxDistance, bool loop, const Run<int>& callBack, int customEventID) {
    if (name.empty()) return -1;
    std::shared_ptr<AudioUnit3D> unit = AudioUnit3D::Allocate();
    if (!unit) return -1;
    unit->SetAudio(parent, name, loop, m_IsSoundEnable);
    unit->SetOnFinishListener(callBack);
    unit->customEventID(customEventID);
    unit->SetEffectiveDistance(minDistance, maxDistance);
    return unit->id();
}

int AudioMgr::PlaySound3D(const std::string& name, engine::GameObject* parent, bool loop,
                          const Run<int>& callBack, int customEventID) {
    return PlaySound3D(name, parent, m_MinDistance, m_MaxDistance, loop, callBack, customEventID);
}

// Applies to later calls of the PlaySound3D overload without distances; sounds already playing
// keep theirs.
void AudioMgr::SetSound3dDistance(float min, float max) {
    m_MinDistance = min;
    m_MaxDistance = max;
}

// A name already in the map is played again on its own unit and keeps its id; otherwise a new unit
// is started and entered.
int AudioMgr::PlaySoundShoot(const std::string& name) {
    if (auto entry = m_SingletonSoundMap.find(name); entry != m_SingletonSoundMap.end()) {
        entry->second->PlayShoot();
        return entry->second->id();
    }
    return PlayAndEnter(name);
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    if (auto entry = m_SingletonSoundMap.find(name); entry != m_SingletonSoundMap.end()) {
        // Here -1 means that the sound is still entered and was not replaced.
        if (!replace) return -1;
        // Stop can reach OnSingleAudioFinish, which erases this same entry. The copy keeps the
        // unit alive through that, and the erase goes by name because the iterator may no longer
        // be valid; erasing a missing name does nothing.
        std::shared_ptr<AudioUnit> running = entry->second;
        running->Stop();
        m_SingletonSoundMap.erase(name);
    }
    return PlayAndEnter(name);
}

int AudioMgr::PlayAndEnter(const std::string& name) {
    int id = PlaySound(name, false, nullptr, -1);
    if (id < 0) return id;
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    // The listener takes the entry out when the sound stops, so the name can be started afresh.
    unit->SetOnStopListener(Bind(this, &AudioMgr::OnSingleAudioFinish));
    m_SingletonSoundMap[name] = unit;
    return id;
}

// The unit must still hold its id and name when this runs, since the entry is found through them.
void AudioMgr::OnSingleAudioFinish(int id) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) {
        Log::e("WTF! Not Impossible.");
        return;
    }
    m_SingletonSoundMap.erase(unit->audioName());
}

bool AudioMgr::Stop(int id) {
    return WithUnit(id, [](AudioUnit& unit) { unit.Stop(); });
}

bool AudioMgr::Pause(int id) {
    return WithUnit(id, [](AudioUnit& unit) { unit.Pause(); });
}

bool AudioMgr::Resume(int id) {
    return WithUnit(id, [](AudioUnit& unit) { unit.Resume(); });
}

bool AudioMgr::SetVolume(int id, float volume) {
    return WithUnit(id, [volume](AudioUnit& unit) { unit.SetVolume(volume); });
}

bool AudioMgr::SetPitch(int id, float pitch) {
    return WithUnit(id, [pitch](AudioUnit& unit) { unit.SetPitch(pitch); });
}

bool AudioMgr::SetOnFinishListener(int id, const Run<int>& l) {
    // Capturing the listener by reference is enough, because WithUnit runs the action before it
    // returns.
    return WithUnit(id, [&l](AudioUnit& unit) { unit.SetOnFinishListener(l); });
}

int AudioMgr::GetBGID() const {
    return m_MainUnit ? m_MainUnit->id() : -1;
}

}  // namespace Velorn
