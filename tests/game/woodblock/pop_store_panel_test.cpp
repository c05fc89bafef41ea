/*
 * Opens the prop store from the HUD, buys with a set number of coins and checks prices, owned
 * counts, the record and what the HUD shows afterwards. While the store is open the board waits;
 * closing it brings back the Game state and refreshes the HUD's counts. The last test leaves the
 * panel aside and checks the reward draws against their table. Steps of 0.4 seconds follow each
 * opening and closing, before the panel or the state is checked.
 */
#include "game/woodblock/pop_store_panel.h"

#include "framework/core/events/event_system.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/tables/td_woodgame_table.h"
#include "game/woodblock/do_wux_mision_mgr.h"
#include "support/table_fixture.h"
#include "wood_hud_fixture.h"

using namespace woodblock_testing;
using Halvane::Game::EventID;
using Halvane::Game::UIID;

namespace {

class PopStoreTest : public WoodHudTest {
  public:
    std::vector<std::string> coinEvents;
    // Public because each TEST_F body belongs to a derived class, and C++ does not let a derived
    // class form &PopStoreTest::OnCoins if the member is protected.
    void OnCoins(int, const engine::ObjectArray& param) {
        coinEvents.push_back(testing_support::ArgText(param));
    }

  protected:
    // Returns null when the store is not open or another type of panel is found under its id, so
    // callers assert on it first.
    Halvane::Game::PopStorePanel* OpenStore() {
        Tap(hud().m_StoreBtn.get());
        StepSeconds(0.4f);
        return dynamic_cast<Halvane::Game::PopStorePanel*>(
            Velorn::UIMgr::S()->FindPanel(UIID::PopStorePanel));
    }
    // The order is bomb, rotator, clearer, the same as in the expected lists.
    static std::vector<bool> Payable(const Halvane::Game::PopStorePanel& store) {
        return {store.m_BomPayBtn->interactable(), store.m_RotatePayBtn->interactable(),
                store.m_ClearPayBtn->interactable()};
    }
    // Finds the label by its object name, numbered 1 for the bomb, 2 for the rotator and 3 for the
    // clearer. A missing label gives an empty text, which fails the comparison instead of
    // crashing.
    static std::string Owned(const Halvane::Game::PopStorePanel& store, int n) {
        std::string text;
        store.gameObject()->ForEachDescendant([&](engine::GameObject* go) {
            if (go->name() == "PopStorePanel_Describe_Have_" + std::to_string(n))
                text = go->GetComponent<engine::Text>()->text;
        });
        return text;
    }
};

TEST_F(PopStoreTest, TheStoreShowsPricesOwnedPropsAndWhatTheCoinsPayFor) {
    record().bomCount = 2;
    record().rotateCount = 0;
    record().clearerCount = 7;
    StartMode();
    struct Case {
        int coins;
        std::vector<bool> payable;  // bomb 100, rotator 80, clearer 150
    };
    // The amounts sit exactly on the prices, as having just the price must be enough: 80 coins pay
    // for the rotator alone, 100 also for the bomb, 150 for all three.
    for (const Case& c : {Case{0, {false, false, false}}, Case{80, {false, true, false}},
                          Case{100, {true, true, false}}, Case{150, {true, true, true}}}) {
        SCOPED_TRACE(c.coins);
        Coins() = c.coins;
        Halvane::Game::PopStorePanel* store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(State(), "Wait");
        EXPECT_EQ(Payable(*store), c.payable);
        EXPECT_EQ(store->m_MoneyText->text, std::to_string(c.coins));
        // The price keeps its white colour in every case, even with no coins; only the button
        // tells whether the prop can be paid.
        EXPECT_EQ(store->m_BomPrice->text, "<color=#FFFFFF>100</color>");
        EXPECT_EQ(store->m_ClearPrice->text, "<color=#FFFFFF>150</color>");
        EXPECT_EQ(Owned(*store, 1), "Owned: 2");
        EXPECT_EQ(Owned(*store, 2), "Owned: 0");
        EXPECT_EQ(Owned(*store, 3), "Owned: 7");
        Tap(store->m_CloseBtn.get());
        StepSeconds(0.4f);
        EXPECT_FALSE(IsOpen(UIID::PopStorePanel));
        EXPECT_EQ(State(), "Game");
    }
}

TEST_F(PopStoreTest, PurchasesSpendCoinsGrantPropsAndTheHudCatchesUpWhenTheStoreCloses) {
    // One of each prop costs 100 + 80 + 150 = 330, so the three purchases end at exactly zero,
    // passing 180 and 80 on the way.
    Coins() = 330;
    StartMode();
    Halvane::Game::PopStorePanel* store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The handler points at this fixture, so it has to be unregistered before the test ends; the
    // same object and method given again at the end identify it.
    Velorn::EventSystem::S()->Register(EventID::OnChangeTreasure,
                                       Velorn::OnEvent(this, &PopStoreTest::OnCoins));

    Tap(store->m_ClearPayBtn.get());
    EXPECT_EQ(store->m_MoneyText->text, "180");
    EXPECT_EQ(Owned(*store, 3), "Owned: 1");
    EXPECT_EQ(Payable(*store), (std::vector<bool>{true, true, true}));
    Tap(store->m_BomPayBtn.get());
    EXPECT_EQ(Payable(*store), (std::vector<bool>{false, true, false})) << "80 coins left";
    Tap(store->m_RotatePayBtn.get());  // exactly the price
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Payable(*store), (std::vector<bool>{false, false, false}));
    // The button is already disabled, so this press must neither take the balance below zero nor
    // grant a second rotator, and the list below shows that it sends no fourth coin event.
    Tap(store->m_RotatePayBtn.get());  // a press that still arrives
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(record().rotateCount, 1);
    // Each event carries the balance after the purchase, not the amount spent.
    EXPECT_EQ(coinEvents, (std::vector<std::string>{"180", "80", "0"}));
    EXPECT_EQ(hud().m_MainBombBtn->m_PopCount->text, "0") << "the HUD waits for the store to close";

    Tap(store->m_CloseBtn.get());
    StepSeconds(0.4f);
    EXPECT_EQ(hud().m_MainBombBtn->m_PopCount->text, "1");
    EXPECT_EQ(hud().m_MainRotateBtn->m_PopCount->text, "1");
    EXPECT_EQ(hud().m_MainClearBtn->m_PopCount->text, "1");
    EXPECT_EQ(State(), "Game");
    Velorn::EventSystem::S()->UnRegister(EventID::OnChangeTreasure,
                                         Velorn::OnEvent(this, &PopStoreTest::OnCoins));
}

TEST_F(PopStoreTest, WhatTheStoreGrantsIsThereAfterARestart) {
    Coins() = 500;
    StartMode();
    Halvane::Game::PopStorePanel* store = OpenStore();
    ASSERT_NE(store, nullptr);
    Tap(store->m_BomPayBtn.get());
    Tap(store->m_BomPayBtn.get());
    Tap(store->m_ClearPayBtn.get());
    Tap(store->m_CloseBtn.get());
    StepSeconds(0.4f);
    // The record is written when the program goes to the background or quits.
    Halvane::Game::GameDataMgr::S()->Save();

    Restart();
    EXPECT_EQ(record().bomCount, 2);
    EXPECT_EQ(record().clearerCount, 1);
    // Two bombs and one clearer take 2 * 100 + 150 = 350 of the 500 coins, which leaves 150.
    EXPECT_EQ(Coins(), 500 - 2 * kBombPrice - kClearPrice);
    StartMode();
    EXPECT_EQ(hud().m_MainBombBtn->m_PopCount->text, "2");
    EXPECT_EQ(hud().m_TreasureText->text, std::to_string(500 - 2 * kBombPrice - kClearPrice));
}

TEST_F(PopStoreTest, APropWithoutAPriceRowIsNotOfferedAndSaysSo) {
    // Replaces the price table with one that has no third row, before the mode starts and the
    // store reads it.
    Shop({{"1", "100", "Bomb"}, {"2", "80", "Rotate"}});
    Coins() = 1000;
    StartMode();
    Halvane::Game::PopStorePanel* store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->m_ClearPayBtn->gameObject()->activeSelf());
    EXPECT_EQ(store->m_ClearPrice->text, "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no Clear row"));
    // The pay button is hidden, but a press is tried all the same: without a price nothing may be
    // granted or charged, however many coins there are.
    Tap(store->m_ClearPayBtn.get());
    EXPECT_EQ(Coins(), 1000) << "never free";
    EXPECT_EQ(record().clearerCount, 0);
    EXPECT_TRUE(store->m_BomPayBtn->interactable());
}

TEST_F(PopStoreTest, RewardsAreDrawnFromTheWoodgameRangesAndAMissingRowPaysNothing) {
    // The first three rows are headings, and the data starts with the row "1". Box has a range of
    // 20 to 22, FreeTime has equal bounds, and VideoTime is left out for the last check.
    Halvane::Game::TDWoodgameTable::Parse(
        testing_support::TableTest::Table({{"ID", "Reward", "Lowest", "Highest"},
                                           {"int", "string", "int", "int"},
                                           {"Id", "ItemType", "Min", "Max"},
                                           {"1", "Box", "20", "22"},
                                           {"2", "FreeTime", "3", "3"}}));
    auto* rewards = Halvane::Game::DoWuxMisionMgr::S();
    // Twenty draws check that no value leaves the range, with both ends allowed; they do not check
    // that each value turns up.
    for (int i = 0; i < 20; ++i) {
        const int cash = rewards->GetCash();
        EXPECT_TRUE(cash >= 20 && cash <= 22) << cash;
    }
    // Equal bounds leave one possible result, so these two draws can be compared exactly.
    EXPECT_EQ(rewards->GetHg_Ad_f(), 3);
    EXPECT_EQ(rewards->GetHg_f(), 3);
    // A missing row pays 0 and logs an error, so a gap in the table cannot hand out a reward.
    EXPECT_EQ(rewards->GetHg_Ad(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no VideoTime row"));
}

}  // namespace
