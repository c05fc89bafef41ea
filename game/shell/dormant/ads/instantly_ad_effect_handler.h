// Ad effects that happen at once: InstantlyAdEffectHandler does nothing itself; InstantMethodAdHandler
// calls the callback handed to it as the first argument.
#pragma once
#include "framework/core/events/run.h"
#include "game/shell/ads/i_ad_effect_handler.h"

namespace Halvane::Game {

class InstantlyAdEffectHandler : public IAdEffectHandler {
  public:
    explicit InstantlyAdEffectHandler(AdType adType) : m_AdType(adType) {}
    void Handle(const engine::ObjectArray& args) override {}
    AdType GetAdType() override { return m_AdType; }
    float GetLeftTime() override { return 0; }

  protected:
    AdType m_AdType;
};

class InstantMethodAdHandler : public InstantlyAdEffectHandler {
  public:
    using InstantlyAdEffectHandler::InstantlyAdEffectHandler;
    void Handle(const engine::ObjectArray& args) override {
        if (const Velorn::Run<>* callback = engine::ArgAs<Velorn::Run<>>(args, 0); callback && *callback)
            (*callback)();
    }
};

}  // namespace Halvane::Game
