// AudioSource: plays a clip on the engine's unscaled clock, without making a sound: it keeps the
// play position, pause, loop, volume and mute as a real source would. Disabling the source stops
// it; enabling it plays its clip from the start when playOnAwake is set. A component of its object.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
  public:
    enum class RolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;

    float volume() const { return volume_; }
    void volume(float v) { volume_ = Mathf::Clamp01(v); }
    float pitch() const { return pitch_; }
    void pitch(float p);

    void Play();
    // Pauses where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    void Stop();
    // Fires the clip once more over what is playing (recorded only: nothing sounds).
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void time(float seconds);
    // The one-shots fired so far, by clip name.
    const std::vector<std::string>& oneShots() const { return oneShots_; }
    int playCount() const { return playCount_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Where the clip is now, and whether a non-looping clip has reached its end.
    float Position(bool* ended) const;
    void Rebase(float position);

    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    // Clip position at `since` (unscaled time); it moves on at `pitch_` while playing.
    float base_ = 0;
    float since_ = 0;
    int playCount_ = 0;
    std::vector<std::string> oneShots_;
};

}  // namespace engine
