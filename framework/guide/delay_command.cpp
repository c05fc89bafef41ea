#include "framework/guide/delay_command.h"

#include "framework/core/timer.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void DelayCommand::SetParam(const engine::ObjectArray& pv) {
    if (!pv.empty()) m_Delay = GuideParam::Float(pv, 0);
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
