// IAdEffectHandler: what watching an ad of one type does.
#pragma once
#include "engine/core/object_array.h"
#include "game/shell/ads/ad_type.h"

namespace Halvane::Game {

class IAdEffectHandler {
  public:
    virtual ~IAdEffectHandler() = default;
    virtual void Handle(const engine::ObjectArray& args) = 0;
    virtual AdType GetAdType() = 0;
    // Seconds left.
    virtual float GetLeftTime() = 0;
};

}  // namespace Halvane::Game
