/*
 * Works out the play position on demand: a base position plus the unscaled time since that base
 * was taken, times the pitch. A pitch change or a pause first folds the elapsed time into a new
 * base.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

float AudioSource::Position(bool* ended) const {
    if (ended) *ended = false;
    if (!clip) return 0;
    float length = clip->length();
    float pos = base_;
    // With base_ 2, 3 seconds elapsed and pitch 1.5 this gives 6.5; a looping clip of 5 seconds
    // then stands at 1.5.
    if (playing_ && !paused_) pos += (Time::unscaledTime() - since_) * pitch_;
    if (length <= 0) return 0;
    if (loop) return std::fmod(pos, length);
    if (pos >= length) {
        if (ended) *ended = true;
        return 0;
    }
    return pos;
}

void AudioSource::Rebase(float position) {
    base_ = position;
    since_ = Time::unscaledTime();
}

void AudioSource::pitch(float p) {
    // Must run before pitch_ changes, or time already played would be counted at the new pitch.
    Rebase(Position(nullptr));
    pitch_ = p;
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    ++playCount_;
    Rebase(0);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Taken while paused_ is still false; afterwards Position would leave out the time since the
    // last base.
    Rebase(Position(nullptr));
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Only the clock restarts: base_ holds the paused position, so the time spent paused is not
    // counted.
    since_ = Time::unscaledTime();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    Rebase(0);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (oneShot && isActiveAndEnabled()) oneShots_.push_back(oneShot->name());
}

// playing_ stays true when a clip runs out, so the end is worked out from the position.
bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    bool ended = false;
    Position(&ended);
    return !ended;
}

float AudioSource::time() const {
    if (!playing_) return base_;
    return Position(nullptr);
}

void AudioSource::time(float seconds) {
    float length = clip ? clip->length() : 0;
    Rebase(Mathf::Clamp(seconds, 0.0f, length));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
