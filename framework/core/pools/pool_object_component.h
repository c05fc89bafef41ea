// PoolObjectComponent: lets a pooled copy clean itself up when it is given back to its pool (or
// destroyed because the pool is full).
#pragma once
#include "engine/core/component.h"

namespace Velorn {

class PoolObjectComponent : public engine::Component {
  public:
    virtual void OnReset2Cache() {}
};

}  // namespace Velorn
