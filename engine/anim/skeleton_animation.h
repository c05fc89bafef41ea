// The skeletal-animation stand-in's runtime: Skeleton (the current skin of a skeleton data),
// AnimationState (named animations playing on numbered tracks, each TrackEntry telling when a loop
// completes), and the components that carry them: SkeletonAnimation in the scene and
// SkeletonGraphic on a canvas. Every call that would change the picture is recorded in `calls()`;
// every animation started is also told to SkeletonRecorder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/core/delegate.h"
#include "engine/ui/graphic.h"

namespace engine {

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {}
    const std::shared_ptr<SkeletonData>& data() const { return data_; }
    const std::shared_ptr<Skin>& skin() const { return skin_; }
    void SetSkin(std::shared_ptr<Skin> skin);
    // False (and nothing changes) when the data has no skin of that name.
    bool SetSkin(const std::string& name);
    void SetSlotsToSetupPose() { calls_.push_back("SetSlotsToSetupPose"); }
    void SetToSetupPose() { calls_.push_back("SetToSetupPose"); }
    int FindSlotIndex(const std::string& name) const { return data_ ? data_->FindSlotIndex(name) : -1; }
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    std::shared_ptr<SkeletonData> data_;
    std::shared_ptr<Skin> skin_;
    std::vector<std::string> calls_;
};

class TrackEntry {
  public:
    TrackEntry(int track, std::string animation, float duration, bool loop)
        : track_(track), animation_(std::move(animation)), duration_(duration), loop_(loop) {}
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_; }
    float animationEnd() const { return duration_; }
    bool loop() const { return loop_; }
    float trackTime() const { return time_; }
    // Told at the end of every loop (once, at the end, without looping).
    Event<void(TrackEntry*)> Complete;

  private:
    friend class AnimationState;
    int track_;
    std::string animation_;
    float duration_;
    bool loop_;
    float time_ = 0;
    int completions_ = 0;
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {}
    // Starts the animation on the track, replacing what it played; nullptr (and a logged error) for
    // an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void Update(float dt);
    void Apply(Skeleton& skeleton) { calls_.push_back("Apply"); }
    float timeScale = 1.0f;
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    std::shared_ptr<SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<std::string> calls_;
};

// What both components hold: the data, its skeleton and its animation state.
class SkeletonRuntime {
  public:
    std::shared_ptr<SkeletonData> skeletonDataAsset;
    // Builds the skeleton and state for the data (again when `overwrite`, forgetting what played).
    void Initialize(bool overwrite);
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }
    bool valid() const { return skeleton_ != nullptr; }

  private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

class SkeletonAnimation : public Component, public SkeletonRuntime {
  public:
    float timeScale = 1.0f;
    AnimationState* AnimationStateOf() const { return state(); }

  protected:
    void Awake() override;
    void Update() override;
};

class SkeletonGraphic : public Graphic, public SkeletonRuntime {
  public:
    float timeScale = 1.0f;
    std::shared_ptr<Texture> overrideTexture;
    void UpdateSkeleton(float dt);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
