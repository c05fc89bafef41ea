// ColorModule: the game's colour configuration ("ColorConfig", a built-in resource), loaded once on
// first use and kept as a private copy. A plain singleton.
#pragma once
#include <memory>

#include "engine/core/math.h"
#include "framework/resources/config/color_config.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class ColorModule : public Velorn::TSingleton<ColorModule> {
  public:
    static constexpr const char* CONFIG_PATH = "Resources/ColorConfig";

    void OnSingletonInit() override { LoadConfig(); }
    void Init();
    // nullptr when the configuration could not be loaded.
    const Velorn::ColorConfig* colorConfig() const { return m_Config.get(); }
    // Transparent black without a configuration.
    engine::Color GetColor(float percent) const;
    // Transparent black, with an error line, for a position the configuration does not have.
    engine::Color GetColorByIndex(int index) const;

  private:
    void LoadConfig();

    std::shared_ptr<Velorn::ColorConfig> m_Config;
};

}  // namespace Halvane::Game
