/*
 * Binds the services to three frame phases and, on request, resets their state while leaving the
 * handlers installed.
 */
#include "engine/ui/frame_modules.h"

#include "engine/anim/ui_element_animation.h"
#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

void FrameModules::Install() {
    Engine::SetPhaseHandler(FramePhase::Input, [] {
        // Input must begin its frame first, because Process reads the touches and mouse state of
        // that frame.
        Input::BeginFrame();
        EventSystem::current()->Process();
    });
    Engine::SetPhaseHandler(FramePhase::Tween, [] { tween::Tweens::Update(); });
    Engine::SetPhaseHandler(FramePhase::Present, [] { Canvas::ForceUpdateCanvases(); });
}

void FrameModules::Reset() {
    Input::Reset();
    EventSystem::current()->Reset();
    tween::Tweens::Reset();
    UIElementAnimation::Reset();
}

}  // namespace engine
