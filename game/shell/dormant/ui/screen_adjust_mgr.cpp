/*
 * The constructor classifies the screen and GetScreenType tries again while the type is None; a
 * type once found is kept.
 */
#include "game/shell/dormant/ui/screen_adjust_mgr.h"

#include "engine/io/application.h"

namespace Halvane::Game {

ScreenType ScreenAdjustMgr::GetScreenType() {
    if (m_ScreenType == ScreenType::None) Classify();
    return m_ScreenType;
}

void ScreenAdjustMgr::Classify() {
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    // Guards the divisions below; the type stays None, so a later GetScreenType can retry.
    if (width <= 0 || height <= 0) return;
    m_ScreenType = height / width >= JudgeVaule || width / height >= JudgeVaule ? ScreenType::IPhoneX
                                                                                : ScreenType::Normal;
    WedthHeightRatio = width / height > 1 ? width / height : height / width;
}

}  // namespace Halvane::Game
