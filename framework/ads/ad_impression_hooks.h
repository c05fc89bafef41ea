// The hand-offs from the ad handlers to the remote-configuration service's event log and to the
// daily ad-value milestones, filled by those services when they are set up; until then the ad
// handlers' calls to them reach nobody.
//  - customEventWithStruct: an event with text parameters (FirebaseMgr.CustomEventWithStruct);
//  - customEvent30: one impression's revenue for the daily milestones (TaichiMgr.CustomEvent30);
//  - customEventWithTaichi30Revenue: the same for the remote service, with the network name and
//    the ad format (FirebaseMgr.CustomEventWithTaichi30Revenue).
#pragma once
#include <functional>
#include <string>

#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class AdImpressionHooks {
  public:
    static inline std::function<void(const std::string& name, const EventParams& parameters)>
        customEventWithStruct;
    static inline std::function<void(double revenue)> customEvent30;
    static inline std::function<void(double revenue, const std::string& networkName,
                                     const std::string& adFormat)>
        customEventWithTaichi30Revenue;

    static void CustomEventWithStruct(const std::string& name, const EventParams& parameters) {
        if (customEventWithStruct) customEventWithStruct(name, parameters);
    }
    static void CustomEvent30(double revenue) {
        if (customEvent30) customEvent30(revenue);
    }
    static void CustomEventWithTaichi30Revenue(double revenue, const std::string& networkName,
                                               const std::string& adFormat) {
        if (customEventWithTaichi30Revenue) customEventWithTaichi30Revenue(revenue, networkName, adFormat);
    }
};

}  // namespace Velorn
