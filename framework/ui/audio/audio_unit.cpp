/*
 * Carries a sound from clip name to finish report. SetAudio ends what the unit held, takes a new
 * id, enters the unit in the registry and starts the load; OnResLoadFinish hands the clip to
 * PlayAudioClip, which starts the source and a finish timer. The timer leads to OnSoundPlayFinish,
 * which tells the listener and the event system, then cleans and pools a sound that is not looped.
 * Callbacks carry the id they were made for, because a reused unit may hold another sound when
 * they run.
 */
#include "framework/ui/audio/audio_unit.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer_connection.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/loading/res_factory.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/packages/asset_data_table.h"

namespace Velorn {
namespace {

using AudioUnit = AudioMgr::AudioUnit;

// Every unit that holds an id, and the last id given (0 in a fresh world, so the first is 1).
struct Registry {
    std::unordered_map<int, std::shared_ptr<AudioUnit>> s_AudioUnitMap;
    int s_NextID = 0;
};

// Made on first use and never deleted. The reset hook empties it in place, so references to it
// stay valid.
Registry& TheRegistry() {
    static Registry* registry = [] {
        auto* r = new Registry();
        engine::ResetHooks::AddPersistent([r] { *r = Registry(); });
        return r;
    }();
    return *registry;
}

constexpr float kFinishMargin = 0.2f;

}  // namespace

AudioUnit::AudioUnit() = default;
AudioUnit::~AudioUnit() = default;

std::shared_ptr<AudioUnit> AudioUnit::Allocate() {
    return ObjectPool<AudioUnit>::S()->Allocate();
}

std::shared_ptr<AudioUnit> AudioUnit::GetAudioUnitByID(int id) {
    auto& map = TheRegistry().s_AudioUnitMap;
    auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

void AudioUnit::StopAll() {
    // Stop erases from the registry, which would break a loop over the map itself, so the units
    // are copied out first.
    std::vector<std::shared_ptr<AudioUnit>> units;
    for (auto& entry : TheRegistry().s_AudioUnitMap)
        units.push_back(entry.second);
    for (auto& unit : units) {
        // A stop listener may have ended another unit of the list already.
        if (unit->m_ID > 0) unit->Stop();
    }
}

std::string AudioUnit::ClipResName(const std::string& clipName) {
    if (AssetDataTable::S()->GetAssetData(clipName)) return clipName;
    for (const std::string& prefix : ResFactory::registeredKeys()) {
        if (clipName.starts_with(prefix)) return clipName;
    }
    return std::string(InternalRes::PREFIX_KEY) + "Audio/" + clipName;
}

float AudioUnit::GetAudioClipLength(const std::shared_ptr<engine::AudioClip>& clip) {
    return (clip ? clip->length() : 0.0f) + kFinishMargin;
}

void AudioUnit::CreateSource(engine::GameObject* owner, const std::string&, bool isEnable) {
    if (!owner) return;
    engine::AudioSource* source = owner->AddComponent<engine::AudioSource>();
    if (!isEnable) source->enabled(false);
    m_Source = source;
}

// Listeners, volume, pitch and custom event id must be set after this call, since the cleaning
// done for a new clip puts them back to their defaults. isEnable counts only when the source is
// made here; a reused source keeps its state.
void AudioUnit::SetAudio(engine::GameObject* owner, const std::string& name, bool loop, bool isEnable) {
    if (name.empty() || name == m_Name) return;
    auto self = shared_from_this();
    if (!m_Source.get()) CreateSource(owner, name, isEnable);
    PlaceSource(owner);
    std::shared_ptr<ResLoader> previous = std::move(m_Loader);
    m_Loader.reset();
    CleanResources();

    Registry& registry = TheRegistry();
    m_ID = ++registry.s_NextID;
    registry.s_AudioUnitMap[m_ID] = self;

    m_Loader = ResLoader::Allocate("AudioUnit");
    m_Name = name;
    m_IsLoop = loop;
    std::weak_ptr<AudioUnit> weak = self;
    int id = m_ID;
    // The load may end after the unit has moved on: asked for as id 4, stopped, then reused as id
    // 5, the late result for 4 finds m_ID 5 and is dropped.
    bool queued = m_Loader->Add2Load(ClipResName(name), ResListener([weak, id](bool result, IRes* res) {
                                         std::shared_ptr<AudioUnit> unit = weak.lock();
                                         if (unit && unit->m_ID == id) unit->OnResLoadFinish(result, res);
                                     }),
                                     true);
    // The loader set aside goes only now, so that a clip both loaders hold stays loaded between them.
    if (previous) previous->Recycle2Cache();
    if (!queued) {
        EndAsFailed();
        return;
    }
    m_Loader->LoadAsync();
}

void AudioUnit::OnResLoadFinish(bool result, IRes* res) {
    if (result) {
        auto clip = std::dynamic_pointer_cast<engine::AudioClip>(res ? res->asset() : nullptr);
        if (clip) {
            m_AudioClip = std::move(clip);
            PlayAudioClip();
            return;
        }
        Log::e("Asset Is Invalid AudioClip:{0}", m_Name);
    }
    EndAsFailed();
}

void AudioUnit::PlayAudioClip() {
    engine::AudioSource* source = m_Source.get();
    if (!source || !m_AudioClip) {
        EndAsFailed();
        return;
    }
    source->clip = m_AudioClip;
    source->loop = m_IsLoop;
    // Posted before the source is checked, so a sound on a disabled source still ends on time and
    // gives its id back.
    ScheduleFinish(GetAudioClipLength(m_AudioClip));
    if (!source->enabled()) return;
    source->Play();
    // A pause asked while the clip was loading holds it at its start until Resume.
    if (m_IsPause) source->Pause();
}

// The loop flag must go, or OnSoundPlayFinish would keep the unit and its id. The end goes through
// the timer because SetAudio can fail before its caller has set a finish listener.
void AudioUnit::EndAsFailed() {
    m_IsLoop = false;
    ScheduleFinish(0);
}

// While paused the delay is only noted, 0 for a failed load included, and Resume posts it.
void AudioUnit::ScheduleFinish(float delay) {
    CancelFinishTimer();
    if (m_IsPause) {
        m_LeftDelayTime = delay;
        return;
    }
    PostFinishTimer(&AudioUnit::OnSoundPlayFinish, delay, m_IsLoop ? -1 : 1);
}

void AudioUnit::PostFinishTimer(Step step, float delay, int repeat) {
    CancelFinishTimer();
    m_LeftDelayTime = -1;
    if (Timer* timer = Timer::TryS()) {
        m_TimeItemID = timer->Post2Really(ForThisSound(step), delay, repeat);
        m_FinishTimer = TimerConnection(m_TimeItemID);
    }
}

void AudioUnit::CancelFinishTimer() {
    m_FinishTimer.Reset();
    m_TimeItemID = -1;
}

Run<int> AudioUnit::ForThisSound(Step step) {
    std::weak_ptr<AudioUnit> weak = shared_from_this();
    int id = m_ID;
    return Run<int>([weak, id, step](int tick) {
        std::shared_ptr<AudioUnit> unit = weak.lock();
        if (unit && unit->m_ID == id) (unit.get()->*step)(tick);
    });
}

void AudioUnit::OnSoundPlayFinish(int) {
    auto self = shared_from_this();
    int id = m_ID;
    ++m_PlayCount;
    if (m_OnFinishListener) {
        // Called through a copy, because a listener that stops this sound makes CleanResources
        // clear the member during the call.
        Run<int> listener = m_OnFinishListener;
        listener(id);
    }
    // A listener may have stopped this sound, and the unit may already play another.
    if (m_ID != id) return;
    if (m_CustomEventID > 0) EventSystem::S()->Send(m_CustomEventID, engine::ObjectArray{this});
    if (m_ID != id || m_IsLoop) return;
    CleanResources();
    ReturnToPool();
}

// The rest of a paused round is timed once, after which a loop needs its repeating timer again. A
// looped 3 s clip paused 1 s in has 2.2 s left; it reports after those, then every 3.2 s.
void AudioUnit::OnResumeTimeOut(int tick) {
    m_TimeItemID = -1;
    int id = m_ID;
    OnSoundPlayFinish(tick);
    if (m_ID == id && m_IsLoop)
        PostFinishTimer(&AudioUnit::OnSoundPlayFinish, GetAudioClipLength(m_AudioClip), -1);
}

// Does nothing while the clip is still loading. A 3 s clip fired again at 2 s is reported finished
// at 5.2 s instead of 3.2 s.
void AudioUnit::PlayShoot() {
    if (!m_AudioClip) return;
    ScheduleFinish(GetAudioClipLength(m_AudioClip));
    engine::AudioSource* source = m_Source.get();
    if (source && source->enabled()) source->PlayOneShot(m_AudioClip);
}

void AudioUnit::Stop() {
    // The registry may be the last owner, and CleanResources erases its entry; this reference
    // keeps the unit alive until the call ends.
    auto self = shared_from_this();
    CleanResources();
    ReturnToPool();
}

// During loading there is no timer yet: the left time stays -1, and ScheduleFinish notes the full
// delay once the clip is there.
void AudioUnit::Pause() {
    if (m_IsPause) return;
    m_LeftDelayTime = -1;
    Timer* timer = Timer::Existing();
    Timer::TimeItem* item = m_TimeItemID > 0 ? Timer::TimeItem::GetTimeItemByID(m_TimeItemID) : nullptr;
    if (item && timer) {
        // Due in the frame it is asked: the finish comes at once after Resume.
        m_LeftDelayTime = std::max(0.0f, item->sortScore() - timer->currentUnScaleTime());
        CancelFinishTimer();
    }
    m_IsPause = true;
    engine::AudioSource* source = m_Source.get();
    if (source && source->enabled()) source->Pause();
}

void AudioUnit::Resume() {
    if (!m_IsPause) return;
    if (m_LeftDelayTime >= 0) PostFinishTimer(&AudioUnit::OnResumeTimeOut, m_LeftDelayTime, 1);
    m_IsPause = false;
    // The clip goes on from where it was paused, in step with the timer.
    engine::AudioSource* source = m_Source.get();
    if (source && source->enabled()) source->UnPause();
}

void AudioUnit::SetVolume(float volume) {
    if (engine::AudioSource* source = m_Source.get()) source->volume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    if (engine::AudioSource* source = m_Source.get()) source->pitch(pitch);
}

// Must bear a second run, as when the pool resets a unit already cleaned: the listeners are empty
// by then and id -1 has no registry entry.
void AudioUnit::CleanResources() {
    auto self = shared_from_this();
    // The stop listener comes first, while the id is still registered and the name still set, so
    // it can look the unit up.
    if (m_OnStopListener) {
        Run<int> listener = m_OnStopListener;
        listener(m_ID);
    }
    TheRegistry().s_AudioUnitMap.erase(m_ID);
    m_ID = -1;
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_OnStopListener = nullptr;
    m_IsPause = false;
    m_CustomEventID = -1;
    CancelFinishTimer();
    if (engine::AudioSource* source = m_Source.get()) {
        if (source->clip == m_AudioClip) {
            if (source->enabled()) source->Stop();
            source->clip = nullptr;
        }
        source->volume(1);
        source->pitch(1);
    }
    m_AudioClip.reset();
    if (m_Loader) {
        std::shared_ptr<ResLoader> loader = std::move(m_Loader);
        m_Loader.reset();
        loader->Recycle2Cache();
    }
}

// A unit with m_UsedCache off stays with its holder and can take its next clip through SetAudio.
void AudioUnit::ReturnToPool() {
    if (m_UsedCache) Recycle2Cache();
}

bool AudioUnit::OfferToPool() {
    return ObjectPool<AudioUnit>::S()->Recycle(shared_from_this());
}

void AudioUnit::Recycle2Cache() {
    auto self = shared_from_this();
    bool wasCached = cacheFlag();
    if (OfferToPool()) return;
    if (engine::AudioSource* source = m_Source.get()) {
        if (source->enabled()) source->Stop();
        source->clip = nullptr;
    }
    // A unit refused as already cached is still the pool's, source and all.
    if (!wasCached) DropSource();
}

void AudioUnit::DropSource() {
    if (engine::AudioSource* source = m_Source.get()) engine::Object::Destroy(source);
    m_Source = nullptr;
}

}  // namespace Velorn
