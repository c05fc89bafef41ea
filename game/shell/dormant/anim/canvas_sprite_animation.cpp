/*
 * Steps an image through a list of sprites as time passes. The play methods only set the direction
 * and the playing flag; Update gathers time and lets NextFrame choose the frame, which SetSprite
 * then shows.
 */
#include "game/shell/dormant/anim/canvas_sprite_animation.h"

#include "engine/core/time.h"

namespace Halvane::Game {

void CanvasSpriteAnimation::Awake() {
    ImageSource = GetComponent<engine::Image>();
}

void CanvasSpriteAnimation::Start() {
    if (AutoPlay)
        Play();
    else
        IsPlaying = false;
}

void CanvasSpriteAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

void CanvasSpriteAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void CanvasSpriteAnimation::Pause() {
    IsPlaying = false;
}

// Keeps the direction, whereas Play turns it forwards.
void CanvasSpriteAnimation::Resume() {
    IsPlaying = true;
}

void CanvasSpriteAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(mCurFrame);
    IsPlaying = false;
}

void CanvasSpriteAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(mCurFrame);
    Play();
}

void CanvasSpriteAnimation::SetSprite(int idx) {
    engine::Image* image = ImageSource.get();
    // This check also lets Stop and Rewind run with an empty frame list.
    if (!image || idx < 0 || idx >= FrameCount()) return;
    image->sprite = SpriteFrames[static_cast<size_t>(idx)];
    image->SetNativeSize();
}

void CanvasSpriteAnimation::Update() {
    // A rate of no frames a second would make a frame last forever.
    if (!IsPlaying || SpriteFrames.empty() || !(FPS > 0)) return;
    mDelta += engine::Time::deltaTime();
    // At 10 FPS a frame changes once more than 0.1 s has gathered. One update advances one frame
    // at most, and the surplus time is dropped.
    if (mDelta > 1 / FPS) {
        NextFrame();
        mDelta = 0;
    }
}

void CanvasSpriteAnimation::NextFrame() {
    int next = mCurFrame + (Foward ? 1 : -1);
    if (next >= FrameCount() || next < 0) {
        if (!Loop) {
            // The image keeps the frame it shows.
            IsPlaying = false;
            return;
        }
        // With four frames, going forwards from 3 wraps to 0 and going backwards from 0 wraps to
        // 3.
        next = next < 0 ? FrameCount() - 1 : 0;
    }
    mCurFrame = next;
    SetSprite(mCurFrame);
}

}  // namespace Halvane::Game
