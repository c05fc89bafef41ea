// IInputter: a per-frame reader of held keys that calls back when a press begins, while it lasts
// and when it ends. Its owner polls it from its late update.
#pragma once
#include "engine/input/input.h"
#include "framework/core/events/run.h"

namespace Velorn {

class IInputter {
  public:
    virtual ~IInputter() = default;
    virtual bool isEnabled() const = 0;
    virtual void isEnabled(bool value) = 0;
    virtual void RegisterKeyCodeMonitor(engine::KeyCode code, const Run<>& begin, const Run<>& end,
                                        const Run<>& press) = 0;
    virtual void Release() = 0;
    virtual void LateUpdate() = 0;
};

}  // namespace Velorn
