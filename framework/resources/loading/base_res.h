// BaseRes: a resource holding one engine asset, which its release hands to the engine's unload
// (a scene-object template is only dropped).
#pragma once
#include "framework/resources/loading/abstract_res.h"

namespace Velorn {

class BaseRes : public AbstractRes {
  public:
    using AbstractRes::AbstractRes;

  protected:
    void OnReleaseRes() override;
};

}  // namespace Velorn
