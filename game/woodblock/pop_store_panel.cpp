/*
 * Sells props one at a time for the coins in the player record. Opening reads the prices before it
 * draws the pay buttons, because ReadPrices fills both the offered flags and the prices that
 * ShowPayButtons and Buy rely on. The three pay handlers lead into Buy, which checks the coins
 * again, changes the record, announces the new total and redraws the panel from the record. The
 * panel keeps no coin or prop counts of its own, so what it shows follows the record at each
 * refresh.
 */
#include "game/woodblock/pop_store_panel.h"

#include "engine/core/game_object.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/level_record.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/tables/td_woodshop_table.h"
#include "game/woodblock/board_state.h"
#include "game/woodblock/board/treasure_chest_data.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace Halvane::Game {

namespace {

// Per prop, in the order of the panel's Prop: the woodshop row, the owned text's name, the count.
constexpr const char* kItemTypes[] = {"Bomb", "Rotate", "Clear"};
// These must match the label names that the panel's template builds, since ShowOwned finds the
// texts by name and skips one that it can't find.
constexpr const char* kOwnedTextNames[] = {"PopStorePanel_Describe_Have_1", "PopStorePanel_Describe_Have_2",
                                           "PopStorePanel_Describe_Have_3"};

// A record without chest data counts as having no coins.
int Coins(const PlayerInfoData& record) {
    return record.treasureChestData ? record.treasureChestData->m_TreasureCount : 0;
}

// The index must be 0 to 2 in the order of Prop; it is not checked here.
int Owned(const PlayerInfoData& record, int prop) {
    const int counts[] = {record.bomCount, record.rotateCount, record.clearerCount};
    return counts[prop];
}

// Any index other than 0 and 1 lands on the clearer, so a new prop needs a branch of its own.
void Grant(PlayerInfoData& record, int prop) {
    if (prop == 0)
        record.AddBomCount(1);
    else if (prop == 1)
        record.AddRotateCount(1);
    else
        record.AddClearerCount(1);
}

// The walk visits all descendants, and the check on found keeps the first match. Returns null when
// no object of that name has a Text.
engine::Text* FindText(engine::GameObject* root, const std::string& name) {
    engine::Text* found = nullptr;
    root->ForEachDescendant([&](engine::GameObject* go) {
        if (!found && go->name() == name) found = go->GetComponent<engine::Text>();
    });
    return found;
}

}  // namespace

void PopStorePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    auto bind = [this](const engine::Ref<engine::Button>& button, void (PopStorePanel::*handler)()) {
        if (engine::Button* b = button.get()) b->onClick += engine::Delegate<void()>(this, handler);
    };
    bind(m_BomPayBtn, &PopStorePanel::OnBomPayBtnClick);
    bind(m_RotatePayBtn, &PopStorePanel::OnRotatePayBtnClick);
    bind(m_ClearPayBtn, &PopStorePanel::OnClearPayBtnClick);
    bind(m_CloseBtn, &PopStorePanel::OnCloseBtnClick);
}

void PopStorePanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    ShowOwned();
    ReadPrices();
    ShowMoney();
    ShowPayButtons();
}

void PopStorePanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // The board is set back to play before OnPopChange goes out.
    ChangeBoardState(WoodenCtrlFsmState::Game);
    Velorn::EventSystem::S()->Send(EventID::OnPopChange);
}

int& PopStorePanel::PriceOf(Prop prop) {
    return prop == kBomb ? m_bombPrice : prop == kRotate ? m_rotatePrice : m_clearPrice;
}

engine::Button* PopStorePanel::PayButtonOf(Prop prop) const {
    return (prop == kBomb ? m_BomPayBtn : prop == kRotate ? m_RotatePayBtn : m_ClearPayBtn).get();
}

engine::Text* PopStorePanel::PriceTextOf(Prop prop) const {
    return (prop == kBomb ? m_BomPrice : prop == kRotate ? m_RotatePrice : m_ClearPrice).get();
}

void PopStorePanel::ReadPrices() {
    for (int p = 0; p < kPropCount; ++p) {
        const auto prop = static_cast<Prop>(p);
        const std::optional<int> price = TDWoodshopTable::FindPrice(kItemTypes[p]);
        // The flag is kept apart from the price because a missing row also leaves a price of 0.
        m_Offered[p] = price.has_value();
        PriceOf(prop) = price.value_or(0);
        // A missing row would make the prop free: it is left out of the store instead.
        if (!price) Velorn::Log::e("PopStorePanel: the woodshop table has no {0} row", kItemTypes[p]);
    }
}

void PopStorePanel::ShowMoney() {
    const PlayerInfoData* record = LevelRecord();
    if (engine::Text* money = m_MoneyText.get()) money->text = std::to_string(record ? Coins(*record) : 0);
}

void PopStorePanel::ShowOwned() {
    const PlayerInfoData* record = LevelRecord();
    if (!record) return;
    for (int p = 0; p < kPropCount; ++p) {
        if (engine::Text* owned = FindText(gameObject(), kOwnedTextNames[p]))
            owned->text =
                Velorn::TDLanguageTable::GetFormat("PopStorePanel_Describe_Have", Owned(*record, p));
    }
}

void PopStorePanel::ShowPayButtons() {
    const PlayerInfoData* record = LevelRecord();
    const int coins = record ? Coins(*record) : 0;
    for (int p = 0; p < kPropCount; ++p) {
        const auto prop = static_cast<Prop>(p);
        engine::Button* pay = PayButtonOf(prop);
        engine::Text* price = PriceTextOf(prop);
        if (pay) {
            pay->gameObject()->SetActive(m_Offered[p]);
            // Coins equal to the price are enough: 300 coins can buy at 300, but 299 leave the
            // button shown and not pressable.
            pay->interactable(m_Offered[p] && coins >= PriceOf(prop));
        }
        if (price) {
            price->color = engine::Color::white();
            price->text =
                m_Offered[p] ? Velorn::Format("<color=#{0}>{1}</color>", "FFFFFF", PriceOf(prop)) : "";
        }
    }
}

void PopStorePanel::Buy(Prop prop) {
    PlayerInfoData* record = LevelRecord();
    // A press that reaches a button the coins no longer pay for changes nothing.
    if (record && m_Offered[prop] && Coins(*record) >= PriceOf(prop)) {
        // The charge comes before the event so that the total it carries is the one after the
        // purchase: 500 coins and a price of 300 should send 200.
        record->AddTreasureCount(-PriceOf(prop));
        Grant(*record, prop);
        Velorn::EventSystem::S()->Send(EventID::OnChangeTreasure, engine::ObjectArray{Coins(*record)});
        ShowMoney();
        ShowOwned();
    }
    // Runs after a refused press too. One purchase can also put the other props out of reach, so
    // all three buttons are judged again.
    ShowPayButtons();
}

void PopStorePanel::OnBomPayBtnClick() {
    Buy(kBomb);
}

void PopStorePanel::OnRotatePayBtnClick() {
    Buy(kRotate);
}

void PopStorePanel::OnClearPayBtnClick() {
    Buy(kClear);
}

void PopStorePanel::OnCloseBtnClick() {
    CloseSelfPanel();
}

}  // namespace Halvane::Game
