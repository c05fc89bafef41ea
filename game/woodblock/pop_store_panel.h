// PopStorePanel: the prop store of the wooden-block mode. Treasure coins buy one bomb, rotator or
// clearer a press at the woodshop table's prices. The board waits while it is open; closing it
// returns the board to play and tells the HUD to show the new counts. One instance per opening.
#pragma once
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class PlayerInfoData;

class PopStorePanel : public Velorn::AbstractAnimPanel {
  public:
    engine::Ref<engine::Button> m_BomPayBtn;
    engine::Ref<engine::Button> m_RotatePayBtn;
    engine::Ref<engine::Button> m_ClearPayBtn;
    engine::Ref<engine::Text> m_BomPrice;
    engine::Ref<engine::Text> m_RotatePrice;
    engine::Ref<engine::Text> m_ClearPrice;
    engine::Ref<engine::Text> m_MoneyText;
    engine::Ref<engine::Button> m_CloseBtn;

    int m_bombPrice = 0;
    int m_rotatePrice = 0;
    int m_clearPrice = 0;

    void OnBomPayBtnClick();
    void OnRotatePayBtnClick();
    void OnClearPayBtnClick();
    void OnCloseBtnClick();

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    enum Prop { kBomb, kRotate, kClear, kPropCount };
    // A prop whose woodshop row is missing is not offered.
    std::array<bool, kPropCount> m_Offered{};

    int& PriceOf(Prop prop);
    engine::Button* PayButtonOf(Prop prop) const;
    engine::Text* PriceTextOf(Prop prop) const;
    void Buy(Prop prop);
    void ReadPrices();
    void ShowMoney();
    void ShowOwned();
    void ShowPayButtons();
};

}  // namespace Halvane::Game

namespace Halvane::Game {

// The panel's template under its resource path.
void RegisterPopStorePanelTemplate();

}  // namespace Halvane::Game
