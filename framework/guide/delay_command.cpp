#include "framework/guide/delay_command.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void DelayCommand::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) return;
    float delay = GuideParam::Float(pv, 0);
    if (!std::isfinite(delay) || delay < 0) {
        Log::e("DelayCommand refuses the delay '{0}': not a number of seconds from 0 up",
               GuideParam::Text(pv, 0));
        return;
    }
    m_Delay = delay;
}

void DelayCommand::OnStart() {
    CancelTimer();
    m_Timer = Timer::S()->Post2Scale(Run<int>(this, &DelayCommand::OnTimeOut), m_Delay);
}

void DelayCommand::OnTimeOut(int tick) {
    m_Timer = -1;
    FinishStep();
}

void DelayCommand::CancelTimer() {
    if (m_Timer <= 0) return;
    if (Timer* timer = Timer::Existing()) timer->Cancel(m_Timer);
    m_Timer = -1;
}

}  // namespace Velorn
