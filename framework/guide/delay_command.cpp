#include "framework/guide/delay_command.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "framework/core/time/timer_connection.h"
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
    // A new start waits the whole delay again: the new timer replaces the one before.
    m_Timer = TimerConnection(Timer::S()->Post2Scale(Run<int>(this, &DelayCommand::OnTimeOut), m_Delay));
}

void DelayCommand::OnTimeOut(int tick) {
    FinishStep();
}

}  // namespace Velorn
