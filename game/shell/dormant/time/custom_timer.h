// CustomTimer: a countdown of a given length in steps of a given tick on the real-time timer, with
// start, tick and reach callbacks (each optional), pause, resume and stop. It runs at most one
// framework timer, which a new start or resume replaces and its destruction cancels. The owner calls
// OnDisable when it is disabled. Main thread only.
#pragma once
#include "engine/core/connection.h"
#include "framework/core/events/run.h"

namespace Halvane::Game {

class CustomTimer {
  public:
    CustomTimer(float toltalSecs, float tick) : m_TotalSeconds(toltalSecs), m_Tick(tick) {}
    CustomTimer(const CustomTimer&) = delete;
    CustomTimer& operator=(const CustomTimer&) = delete;

    float TotalSeconds() const { return m_TotalSeconds; }
    float CurrentSeconds() const { return m_CurrentSeconds; }
    int timerId() const { return m_TimerId; }

    void StartTimer();
    // A length above 0 replaces it; current moves by delta within 0 .. length; a timer that is not
    // running then starts again from the full length.
    void UpdateTimer(float delta, float total);
    void PauseTimer();
    void ResumeTimer();
    void ForceStop();
    // For a timer that is not running: forgets its id without cancelling anything.
    void ResetTimer();
    void OnDisable();

    Velorn::Run<> timerStartAction;
    Velorn::Run<float> timerTickAction;
    Velorn::Run<> timerReachAction;

  private:
    void PostStep();
    void OnStep(int count);
    void CancelRunning();

    float m_TotalSeconds = 0;
    float m_CurrentSeconds = 0;
    int m_TimerId = -1;
    float m_Tick = 0;
    // The last timer posted, even one ResetTimer forgot: cancelled when the object goes.
    engine::Connection m_Step;
};

}  // namespace Halvane::Game
