#include "framework/tables/dormant/time_label.h"

#include "framework/tables/dormant/date_format_helper.h"

namespace Velorn {

void TimeLabel::Awake() {
    if (!m_TimeLabel) m_TimeLabel = GetComponent<engine::Text>();
    InvokeRepeating(
        "ShowTime", [this] { ShowTime(); }, 1.0f, 1.0f);
    ShowTime();
}

void TimeLabel::SetTime(int time) {
    if (time != m_Time) m_HasTimeReach = false;
    m_Time = time;
    ShowTime();
}

void TimeLabel::ShowTime() {
    engine::Text* label = m_TimeLabel.get();
    if (!m_IsRunning || !label) return;
    m_Time += m_TimeMode == TimeMode::CoundDown ? -1 : 1;
    int shown = m_ZeroPretect && m_Time < 0 ? 0 : m_Time;
    label->text = CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown);
    if (!m_HasTimeReach && OnTimeReach && m_Time < 0) {
        m_HasTimeReach = true;
        OnTimeReach();
    }
}

}  // namespace Velorn
