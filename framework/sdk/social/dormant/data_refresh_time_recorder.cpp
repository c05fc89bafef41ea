/*
 * Measures the time since the last recorded refresh.
 */
#include "framework/sdk/social/dormant/data_refresh_time_recorder.h"

#include "engine/core/time.h"

namespace Velorn {

bool DataRefreshTimeRecorder::needRefresh() const {
    // With an offset of 60 and a refresh at 100, 160 is not yet due but 161 is.
    return engine::Time::realtimeSinceStartup() - m_LastRefreshTime > m_MinRefreshOffset;
}

void DataRefreshTimeRecorder::RecordRefreshTime() {
    m_LastRefreshTime = engine::Time::realtimeSinceStartup();
}

}  // namespace Velorn
