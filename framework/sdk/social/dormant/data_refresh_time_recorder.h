// DataRefreshTimeRecorder: the throttle of one kind of social data: a refresh is due once more
// than the minimum interval has passed on the real-time clock since the last recorded one, and
// always before the first.
#pragma once
#include <limits>

namespace Velorn {

class DataRefreshTimeRecorder {
  public:
    explicit DataRefreshTimeRecorder(float minRefreshOffset) : m_MinRefreshOffset(minRefreshOffset) {}

    bool needRefresh() const;
    void RecordRefreshTime();
    // The next check answers true.
    void Reset() { m_LastRefreshTime = kNever; }

  private:
    static constexpr float kNever = std::numeric_limits<float>::lowest();

    float m_MinRefreshOffset;
    float m_LastRefreshTime = kNever;
};

}  // namespace Velorn
