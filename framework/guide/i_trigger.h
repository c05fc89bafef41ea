// ITrigger: one condition of a guide or a guide step. It answers whether the condition holds now
// (at any time, also while stopped) and, between Start and Stop, calls its listener whenever that
// may have changed. The handler that made it from a table cell owns it.
#pragma once
#include "engine/core/delegate.h"
#include "engine/core/object_array.h"

namespace Velorn {

class ITrigger;
using GuideTriggerListener = engine::Delegate<void(bool ready, ITrigger* trigger)>;

class ITrigger {
  public:
    virtual ~ITrigger() = default;
    virtual bool isReady() = 0;
    // The parameters of the cell item; not called for an item without any.
    virtual void SetParam(const engine::ObjectArray& param) = 0;
    virtual void Start(const GuideTriggerListener& listener) = 0;
    // The listener is dropped.
    virtual void Stop() = 0;
};

}  // namespace Velorn
