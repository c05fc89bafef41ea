/*
 * Taps the bomb, rotator and clearer buttons of the HUD and follows each tap into the prop counts,
 * the badges, the board's state and the reports. The tests that hold for every prop loop over
 * Props() and restart the game after each one, so no prop sees what another left behind. Counts
 * are written to the record before StartMode(), so the buttons come up showing them.
 */
#include "game/woodblock/main_pop_btns.h"

#include <functional>

#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/pop_type.h"
#include "wood_hud_fixture.h"

using namespace woodblock_testing;
using Halvane::Game::EventID;
using Halvane::Game::PopType;
using Halvane::Game::UIID;

namespace {

class PopButtonsTest : public WoodHudTest {
  protected:
    // One row per prop, so the same steps can run on all three.
    struct Prop {
        const char* name;
        PopType type;
        // An accessor and not a pointer, because each restart brings a new HUD; the button is
        // looked up again after every StartMode().
        std::function<MainPopBtnBase*(WoodMainPanel&)> button;
        // Gives a reference into the record, so a test can set the count as well as read it.
        std::function<int&(Halvane::Game::PlayerInfoData&)> count;
        std::string item;
    };
    static std::vector<Prop> Props() {
        return {
            {"bomb", PopType::Bomb, [](WoodMainPanel& h) -> MainPopBtnBase* { return h.m_MainBombBtn.get(); },
             [](Halvane::Game::PlayerInfoData& r) -> int& { return r.bomCount; }, "1"},
            {"rotator", PopType::Rotator,
             [](WoodMainPanel& h) -> MainPopBtnBase* { return h.m_MainRotateBtn.get(); },
             [](Halvane::Game::PlayerInfoData& r) -> int& { return r.rotateCount; }, "2"},
            {"clearer", PopType::Clearer,
             [](WoodMainPanel& h) -> MainPopBtnBase* { return h.m_MainClearBtn.get(); },
             [](Halvane::Game::PlayerInfoData& r) -> int& { return r.clearerCount; }, "3"},
        };
    }
    // Armed means that the cancel button has taken the place of the use button; both halves are
    // checked, so a state with both showing does not pass.
    static bool Armed(MainPopBtnBase* button) {
        return !button->m_UseButton->gameObject()->activeSelf() &&
               button->m_CancelBtn->gameObject()->activeSelf();
    }
    static bool GetMoreShown(MainPopBtnBase* button) {
        return button->m_AddBtn[0]->activeSelf() && !button->m_AddBtn[1]->activeSelf();
    }
};

TEST_F(PopButtonsTest, TheLastPropUsedLeavesZeroTheGetMoreBadgeAndTheUseButton) {
    for (const Prop& prop : Props()) {
        SCOPED_TRACE(prop.name);
        prop.count(record()) = 1;
        StartMode();
        Deal(kEmptyBoard, {kOne, kBar3, kSquare});
        MainPopBtnBase* button = prop.button(hud());
        EXPECT_EQ(button->m_PopCount->text, "1");
        EXPECT_FALSE(GetMoreShown(button));
        // Drops what starting and dealing wrote, so that only entries caused by the tap are
        // compared below.
        journal.lines.clear();
        Tap(button->m_UseButton.get());
        // The clearer takes effect at once; the board reports the others when they did.
        if (prop.type != PopType::Clearer) {
            EXPECT_TRUE(Armed(button));
            // The test sends the board's report itself, in place of a real blast or turn. Until it
            // arrives the prop is only armed; the count is checked after it.
            Velorn::EventSystem::S()->Send(EventID::OnPopUsedOver, engine::ObjectArray{prop.type});
        }
        EXPECT_EQ(journal.Of("52"),
                  std::vector<std::string>{"52 [" + std::to_string(static_cast<int>(prop.type)) + "]"});
        EXPECT_EQ(prop.count(record()), 0);
        EXPECT_EQ(button->m_PopCount->text, "0");
        EXPECT_TRUE(GetMoreShown(button));
        EXPECT_FALSE(Armed(button));
        EXPECT_EQ(analytics->LastParams("w_skill_use"), (Velorn::EventParams{{"item", prop.item}}));
        Restart();
    }
}

TEST_F(PopButtonsTest, WithNoneLeftAUseOpensTheStoreAndHoldsTheBoard) {
    for (const Prop& prop : Props()) {
        SCOPED_TRACE(prop.name);
        prop.count(record()) = 0;
        StartMode();
        MainPopBtnBase* button = prop.button(hud());
        EXPECT_TRUE(GetMoreShown(button));
        Tap(button->m_UseButton.get());
        // The board takes up a requested state in a later update, so a step is needed before Wait
        // can be seen.
        Step();
        EXPECT_TRUE(IsOpen(UIID::PopStorePanel));
        EXPECT_EQ(State(), "Wait");
        EXPECT_FALSE(Armed(button));
        EXPECT_FALSE(button->m_UseButton->interactable()) << "the board's Wait makes the buttons idle";
        Restart();
    }
}

TEST_F(PopButtonsTest, ArmingTheRotatorDisarmsTheBombAndTheBoardLeavesTheBombMode) {
    record().bomCount = 2;
    record().rotateCount = 2;
    StartMode();
    // The middle slot is left empty on purpose, to show further down that it gets no badge.
    Deal(kEmptyBoard, {kOne, {}, kBar3});
    Tap(hud().m_MainBombBtn->m_UseButton.get());
    Step();
    EXPECT_EQ(State(), "Bomb");
    EXPECT_TRUE(Armed(hud().m_MainBombBtn.get()));

    Tap(hud().m_MainRotateBtn->m_UseButton.get());
    // Arming the rotator cancels the bomb, and the board needs the following frames to get from
    // Bomb back to Game.
    StepFrames(2);
    EXPECT_FALSE(Armed(hud().m_MainBombBtn.get()));
    EXPECT_TRUE(Armed(hud().m_MainRotateBtn.get()));
    EXPECT_EQ(State(), "Game");
    EXPECT_EQ(record().bomCount, 2) << "nothing is consumed by a cancel";
    // Badges stand on the two slots that hold a piece.
    const auto& badges = hud().m_MainRotateBtn->m_RatateImages;
    EXPECT_TRUE(badges[0]->activeSelf());
    EXPECT_FALSE(badges[1]->activeSelf());
    EXPECT_TRUE(badges[2]->activeSelf());

    // Cancelling must take down the badges together with the armed look.
    Tap(hud().m_MainRotateBtn->m_CancelBtn.get());
    EXPECT_FALSE(badges[0]->activeSelf());
    EXPECT_FALSE(Armed(hud().m_MainRotateBtn.get()));
}

TEST_F(PopButtonsTest, TheClearersNewSetAndItsCountAreWhatARestartFinds) {
    record().clearerCount = 2;
    StartMode();
    Deal(kEmptyBoard, {kBar3, kBar3, kBar3});
    // The clearer acts within the tap, so the slots can be read at once. No save is requested
    // here: the new set and the lowered count have to reach the record through the use itself.
    Tap(hud().m_MainClearBtn->m_UseButton.get());
    std::array<std::vector<std::pair<int, int>>, 3> dealt;
    // The cells are copied before the restart, as the set dealt by the clearer is not known in
    // advance and can only be compared with itself.
    for (int k = 0; k < 3; ++k)
        dealt[static_cast<size_t>(k)] = SlotCells(k);
    EXPECT_EQ(record().clearerCount, 1);

    Restart();
    EXPECT_EQ(record().clearerCount, 1) << "the prop is not given back";
    StartMode();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(SlotCells(k), dealt[static_cast<size_t>(k)]) << "slot " << k << " holds the new set";
}

}  // namespace
