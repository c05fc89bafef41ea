/*
 * Plays named animations as timed entries on numbered tracks, without drawing. A component's Awake
 * has Initialize build the Skeleton and AnimationState from the data asset; SetAnimation puts a
 * TrackEntry on a track, and each Update passes scaled frame time on to advance the entries and
 * raise Complete. Without an asset both pointers are null and updates do nothing, so an asset set
 * after Awake needs another Initialize.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/anim/skeleton_recorder.h"
#include "engine/core/debug_log.h"
#include "engine/core/time.h"

namespace engine {

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
    // Reads the name before the move below empties the pointer.
    calls_.push_back("SetSkin " + (skin ? skin->name() : std::string("(none)")));
    skin_ = std::move(skin);
}

bool Skeleton::SetSkin(const std::string& name) {
    auto skin = data_ ? data_->FindSkin(name) : nullptr;
    if (!skin) return false;
    SetSkin(std::move(skin));
    return true;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    float duration = data_ ? data_->FindAnimation(name) : -1;
    // Missing data also gives -1, so past this check data_ is not null; a length of 0 is accepted.
    if (duration < 0 || track < 0) {
        Debug::LogError("Animation not found: " + name);
        return nullptr;
    }
    calls_.push_back("SetAnimation " + std::to_string(track) + " " + name + (loop ? " loop" : ""));
    SkeletonRecorder::Record({data_->name(), track, name, loop});
    // Starting track 2 first leaves tracks 0 and 1 null, which Update skips.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>(track, name, duration, loop);
    tracks_[static_cast<size_t>(track)] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size())
        tracks_[static_cast<size_t>(track)] = nullptr;
}

// Goes by index because a handler's SetAnimation may resize tracks_; an entry it puts on a later
// track is advanced in this same pass.
void AnimationState::Update(float dt) {
    // Entries are held while their handlers run: a handler may start another animation.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> e = tracks_[i];
        if (!e) continue;
        e->time_ += dt * timeScale;
        // Completes once, looping or not. In the loop below, a looping entry of zero length would
        // never stop completing.
        if (e->duration_ <= 0) {
            if (e->completions_ == 0) {
                ++e->completions_;
                e->Complete.Invoke(e.get());
            }
            continue;
        }
        // Catches up on every end passed in one step: a looping 1 s animation going from 0.5 to
        // 2.6 completes twice. time_ is not wrapped, so completions_ tells where the next end
        // lies.
        while ((e->loop_ || e->completions_ == 0) &&
               e->time_ >= e->duration_ * static_cast<float>(e->completions_ + 1)) {
            ++e->completions_;
            e->Complete.Invoke(e.get());
        }
    }
}

void SkeletonRuntime::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    if (!skeletonDataAsset) {
        skeleton_.reset();
        state_.reset();
        return;
    }
    // Replaces both objects, so pointers taken earlier from skeleton() and state() no longer hold.
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    skeleton_->SetSkin(skeletonDataAsset->defaultSkin());
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
}

void SkeletonAnimation::Awake() {
    Initialize(false);
}

void SkeletonAnimation::Update() {
    if (state()) state()->Update(Time::deltaTime() * timeScale);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Initialize(false);
}

void SkeletonGraphic::UpdateSkeleton(float dt) {
    if (state()) state()->Update(dt * timeScale);
}

void SkeletonGraphic::Update() {
    UpdateSkeleton(Time::deltaTime());
}

}  // namespace engine
