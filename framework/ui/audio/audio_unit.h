// AudioMgr::AudioUnit: one clip playing on one audio source, from the load of the clip to the end
// of the sound. A unit holds an id only while it has a clip set (loading, playing or paused); ids
// come from one counter and are never handed out twice. Pooled: a sound unit goes back to its pool
// when it ends, and the units with an id are kept alive by the registry of ids. Its source is made
// once, on the owner object, and reused for every clip the unit plays.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/connection.h"
#include "framework/core/pools/object_pool.h"
#include "framework/resources/loading/i_res.h"
#include "framework/ui/audio/audio_mgr.h"

namespace Velorn {

class ResLoader;

class AudioMgr::AudioUnit : public PooledRecord<AudioUnit> {
  public:
    AudioUnit();
    ~AudioUnit() override;

    static std::shared_ptr<AudioUnit> Allocate();
    static std::shared_ptr<AudioUnit> GetAudioUnitByID(int id);
    // Stops every unit that holds an id.
    static void StopAll();
    // What the resource loader loads for a clip name: a name the resource factory knows (an asset
    // of the package table, or one with a resource prefix) as it is, else the built-in
    // "Resources/Audio/<name>".
    static std::string ClipResName(const std::string& clipName);
    // How long after the start the end of one play is reported: the clip's length + 0.2 s.
    static float GetAudioClipLength(const std::shared_ptr<engine::AudioClip>& clip);

    // Sets a new clip (nothing for an empty name or the name already set): a new id, and the clip
    // loads asynchronously; it plays once loaded, silent while the source is disabled.
    void SetAudio(engine::GameObject* owner, const std::string& name, bool loop, bool isEnable);
    // Fires the clip once more over what still sounds, and restarts the finish timer.
    void PlayShoot();
    // Ends the sound without a finish: the stop listener hears it, and a sound unit is pooled.
    void Stop();
    void Release() { Stop(); }
    void Pause();
    void Resume();
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetOnFinishListener(const Run<int>& l) { m_OnFinishListener = l; }
    void SetOnStopListener(const Run<int>& l) { m_OnStopListener = l; }

    // Offers the unit to its pool; one the pool refuses is dropped with its source.
    void Recycle2Cache() override;
    void OnCacheReset() override { CleanResources(); }

    int id() const { return m_ID; }
    const std::string& audioName() const { return m_Name; }
    bool usedCache() const { return m_UsedCache; }
    int playCount() const { return m_PlayCount; }
    engine::AudioSource* audioSource() const { return m_Source.get(); }
    int customEventID() const { return m_CustomEventID; }
    void customEventID(int value) { m_CustomEventID = value; }

  protected:
    // Makes the unit's source: a 2D unit adds one to the owner object.
    virtual void CreateSource(engine::GameObject* owner, const std::string& name, bool isEnable);
    // Places the source for a new clip (a 3D unit moves under the owner); a 2D source stays.
    virtual void PlaceSource(engine::GameObject*) {}
    // The pool's answer; false when it refused the unit.
    virtual bool OfferToPool();
    // Removes the source of a unit its pool refused.
    virtual void DropSource();

    engine::Ref<engine::AudioSource> m_Source;

  private:
    friend class AudioMgr;
    using Step = void (AudioUnit::*)(int tick);

    void OnResLoadFinish(bool result, IRes* res);
    void PlayAudioClip();
    // A clip that cannot play ends as a finished one does, so that whoever waits for the end
    // hears of it.
    void EndAsFailed();
    void OnSoundPlayFinish(int tick);
    void OnResumeTimeOut(int tick);
    // The finish timer after `delay` (repeating for a looped clip), or kept for Resume while paused.
    void ScheduleFinish(float delay);
    void PostFinishTimer(Step step, float delay, int repeat);
    void CancelFinishTimer();
    // A timer callback for this unit while it holds the id it has now.
    Run<int> ForThisSound(Step step);
    void CleanResources();
    void ReturnToPool();

    int m_ID = -1;
    std::shared_ptr<ResLoader> m_Loader;
    std::string m_Name;
    bool m_IsLoop = false;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    // The finish timer: its id tells Pause when it was due, the connection cancels it.
    int m_TimeItemID = 0;
    engine::Connection m_FinishTimer;
    bool m_UsedCache = true;
    Run<int> m_OnFinishListener;
    Run<int> m_OnStopListener;
    bool m_IsPause = false;
    float m_LeftDelayTime = -1;
    int m_PlayCount = 0;
    int m_CustomEventID = -1;
};

}  // namespace Velorn
