#include "game/woodblock/wood_main_panel.h"

void WoodMainPanel::CloseLoadImg() {
    if (m_LoadImg) m_LoadImg->SetActive(false);
}

void WoodMainPanel::Init() {
    isCanUpdate = true;
}

void WoodMainPanel::ShowButtons(bool isShow) {
    m_ButtonsShown = isShow;
}
