// IRuntimeParam: a runtime parameter of the guide engine. The engine makes one by its registered
// type name and hands it a guide step's parameters.
#pragma once
#include "engine/core/object_array.h"

namespace Velorn {

class IRuntimeParam {
  public:
    virtual ~IRuntimeParam() = default;
    virtual void SetParam(const engine::ObjectArray& pv) = 0;
};

}  // namespace Velorn
