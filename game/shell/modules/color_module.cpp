/*
 * Loads the colour list when the singleton is created and answers lookups by fraction or by
 * position. Both lookups fall back to transparent black when the list is absent.
 */
#include "game/shell/modules/color_module.h"

#include "framework/core/log/log.h"
#include "framework/tables/config_asset_loader.h"
#include "game/shell/modules/color_gradient_helper.h"

namespace Halvane::Game {

void ColorModule::LoadConfig() {
    m_Config = Velorn::LoadConfigAsset<Velorn::ColorConfig>("ColorModule", CONFIG_PATH);
    // A failed load leaves m_Config null, which each lookup tests before use.
    if (!m_Config) Velorn::Log::e("Not Find Color Config.");
}

void ColorModule::Init() {
    Velorn::Log::i("Init ColorModule.");
}

engine::Color ColorModule::GetColor(float percent) const {
    if (!m_Config) return engine::Color::clear();
    return ColorGradientHelper::CalcualteColor(m_Config->colors, percent);
}

engine::Color ColorModule::GetColorByIndex(int index) const {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    if (!m_Config || index < 0 || static_cast<size_t>(index) >= m_Config->colors.size()) {
        Velorn::Log::e("No colour at index {0}", index);
        return engine::Color::clear();
    }
    return m_Config->colors[static_cast<size_t>(index)];
}

}  // namespace Halvane::Game
