/*
 * Drives the world one frame at a time: the virtual-clock and real-clock steps differ only in how
 * they choose the frame length, and all go through RunFrame. Other parts of the engine plug into
 * three phases through handlers. Those handlers and the time of the last real frame are
 * process-wide and have no lock, so the calls belong on one thread.
 */
#include "engine/core/frame_loop.h"

#include <array>
#include <chrono>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/application.h"
#include "engine/physics/physics_2d.h"

namespace engine {
namespace {

// Indexed by the value of FramePhase, so the size must grow with that enum.
std::array<std::function<void()>, 3>& PhaseHandlers() {
    static std::array<std::function<void()>, 3> handlers;
    return handlers;
}

void RunPhase(FramePhase phase) {
    auto& handler = PhaseHandlers()[static_cast<size_t>(phase)];
    if (handler) World::GuardCall(handler);
}

using Clock = std::chrono::steady_clock;
Clock::time_point g_lastFrame{};
bool g_hasLastFrame = false;

}  // namespace

void Engine::SetPhaseHandler(FramePhase phase, std::function<void()> handler) {
    PhaseHandlers()[static_cast<size_t>(phase)] = std::move(handler);
}

void Engine::RunFrame(double dt, double realDt) {
    World& w = World::Get();
    Time::BeginFrame(dt, realDt);
    w.ProcessSceneRequests();
    MainThreadQueue::Drain();
    RunPhase(FramePhase::Input);
    w.RunStarts();
    // Each physics step: FixedUpdate of every component, then the 2D world's step, whose contact
    // messages go out before the next step (or Update) runs.
    Time::RunFixedSteps([&w] {
        w.RunFixedUpdates();
        Physics2D::Simulate(Time::fixedDeltaTime());
    });
    w.RunUpdates();
    w.invocations().Step();
    w.routines().Step(RoutineScheduler::Phase::AfterUpdate);
    RunPhase(FramePhase::Tween);
    w.RunLateUpdates();
    RunPhase(FramePhase::Present);
    w.routines().Step(RoutineScheduler::Phase::EndOfFrame);
    w.ProcessDestroyQueue();
}

void Engine::Step(float dt) {
    RunFrame(dt, dt);
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
    double target = Time::unscaledTime() + static_cast<double>(seconds);
    // The small tolerance absorbs rounding in the summed times; without it a total a hair below
    // the target would cost one more frame. The loop ends only as unscaled time advances, so dt
    // must be above zero.
    while (Time::unscaledTime() < target - 1e-6)
        Step(dt);
}

void Engine::StepRealtime() {
    int fps = Application::targetFrameRate();
    Clock::time_point now = Clock::now();
    if (g_hasLastFrame && fps > 0) {
        auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // At 50 frames per second a frame is due 20 ms after the previous one began. If that
        // moment has passed there is no sleep, and the longer gap becomes dt.
        Clock::time_point due = g_lastFrame + frame;
        if (now < due) {
            std::this_thread::sleep_until(due);
            now = Clock::now();
        }
    }
    // The first frame, like the first after ResetWorld, has no earlier time to measure from and
    // gets length 0.
    double dt = g_hasLastFrame ? std::chrono::duration<double>(now - g_lastFrame).count() : 0.0;
    // Taken before the frame runs, so the time spent in RunFrame counts towards the next frame's
    // length.
    g_lastFrame = now;
    g_hasLastFrame = true;
    RunFrame(dt, dt);
}

void Engine::NotifyFocus(bool hasFocus) {
    World::Get().BroadcastFocus(hasFocus);
}
void Engine::NotifyPause(bool paused) {
    World::Get().BroadcastPause(paused);
}

void Engine::Shutdown() {
    World& w = World::Get();
    w.BroadcastQuit();
    w.Reset();
}

void Engine::ResetWorld() {
    World::Get().Reset();
    MainThreadQueue::Clear();
    Time::Reset();
    g_hasLastFrame = false;
}

}  // namespace engine
