/*
 * Turns client callbacks into main-thread calls on the target listener. Each callback packs copies
 * of its arguments into a closure and gives it to Relay, which posts it together with the weak
 * target. The relay keeps no other state, so the callbacks need no lock between them.
 */
#include "framework/ads/mediation_a_notice_relay.h"

#include "engine/core/main_thread_queue.h"

namespace Velorn {

using platform::MediationAAdInfo;
using platform::MediationAErrorInfo;

// The posted closure is not mutable, so the stored notice is called as const; a notice lambda that
// changed its own captures would not compile here.
template <class F>
void MediationANoticeRelay::Relay(F notice) {
    engine::MainThreadQueue::Post([target = m_Target, notice = std::move(notice)] {
        // The target is locked when the task runs, not when it is posted. A handler destroyed in
        // between makes the notice vanish quietly, and one still alive is held until the call
        // returns.
        if (auto listener = target.lock()) notice(*listener);
    });
}

void MediationANoticeRelay::OnAdLoaded(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdLoaded(unitId, info); });
}
void MediationANoticeRelay::OnAdLoadFailed(const std::string& unitId, const MediationAErrorInfo& error) {
    Relay([unitId, error](IMediationAListener& l) { l.OnAdLoadFailed(unitId, error); });
}
void MediationANoticeRelay::OnAdDisplayed(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdDisplayed(unitId, info); });
}
void MediationANoticeRelay::OnAdClicked(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdClicked(unitId, info); });
}
void MediationANoticeRelay::OnAdHidden(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdHidden(unitId, info); });
}
void MediationANoticeRelay::OnAdDisplayFailed(const std::string& unitId, const MediationAErrorInfo& error,
                                              const MediationAAdInfo& info) {
    Relay([unitId, error, info](IMediationAListener& l) { l.OnAdDisplayFailed(unitId, error, info); });
}
void MediationANoticeRelay::OnAdRevenuePaid(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdRevenuePaid(unitId, info); });
}
void MediationANoticeRelay::OnAdReceivedReward(const std::string& unitId, const std::string& label,
                                               int amount, const MediationAAdInfo& info) {
    // Captured by value like the other notices: the references passed in need not outlive this
    // callback, while the closure runs later.
    Relay([unitId, label, amount, info](IMediationAListener& l) {
        l.OnAdReceivedReward(unitId, label, amount, info);
    });
}
void MediationANoticeRelay::OnAdExpanded(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdExpanded(unitId, info); });
}
void MediationANoticeRelay::OnAdCollapsed(const std::string& unitId, const MediationAAdInfo& info) {
    Relay([unitId, info](IMediationAListener& l) { l.OnAdCollapsed(unitId, info); });
}

}  // namespace Velorn
