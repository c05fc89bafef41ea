// EmptyTrigger: always ready; reports once, from Start.
#pragma once
#include "framework/guide/i_trigger.h"

namespace Velorn {

class EmptyTrigger : public ITrigger {
  public:
    bool isReady() override { return true; }
    void SetParam(const engine::ObjectArray& param) override {}
    void Start(const GuideTriggerListener& listener) override {
        if (listener) listener(true, this);
    }
    void Stop() override {}
};

}  // namespace Velorn
