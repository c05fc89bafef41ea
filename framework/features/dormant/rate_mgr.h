// RateMgr: asks the player for a store review, at once or on every n-th request, through the
// platform's review handler. The request count lives in memory only and starts at 0 with every run.
// A component singleton for the whole process; main thread only.
#pragma once
#include <memory>
#include <string>

#include "framework/core/singletons/singleton.h"
#include "framework/features/dormant/rate_handler.h"

namespace Velorn {

class RateMgr : public TMonoSingleton<RateMgr> {
  public:
    // Chooses the Android handler unless one is set.
    void OnSingletonInit() override;

    // Counts the call and asks on every frequency-th one (by its absolute value; 0 never asks);
    // true when it asked. Calls with different frequencies share the one count.
    bool RequestReviewCount(int frequency);
    // Asks at once, uncounted.
    void RequestReview();
    void OpenRatingPage();
    bool IsInSandbox();
    std::string iOS_App_ID();
    std::string Android_App_ID();

    int rateCount() const { return m_RateCount; }
    Plugin::RateHandler* handler() const { return m_Handler.get(); }
    void handler(std::unique_ptr<Plugin::RateHandler> value) { m_Handler = std::move(value); }

  private:
    std::unique_ptr<Plugin::RateHandler> m_Handler;
    int m_RateCount = 0;
};

}  // namespace Velorn
