/*
 * Plays the small game in which the player types the sum of two prices on a keypad. Key taps reach
 * the manager as events, and the typed text is compared with the sum as it grows: red while wrong,
 * green once right. A right sum blocks the keypad for a second, then brings the next pair or,
 * after the third, ends the game. Ranges and caps are set directly on the manager before `Init`
 * draws a new pair.
 */
#include "game/levels/smallgames/clac_price_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/number_btn.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

class ClacPriceTest : public LevelRoadTest {
  protected:
    static ClacPriceManager* Game() { return engine::GameObject::FindObjectOfType<ClacPriceManager>(); }
    // The shipped schedule plays the game second after chat level 7.
    static void Load() {
        // Counts the first game after level 7 as passed, so that opening the panel at level 8
        // brings the second.
        Record()->UserIsPassSmallGameList["7"] = 1;
        SetLevel(8);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
    }
    // A keypad tap, as the key sends it.
    static void Key(int number) {
        for (NumberBtn* key : engine::GameObject::FindObjectsOfType<NumberBtn>()) {
            if (key->number == number) key->btn->Press();
        }
    }
    static void Type(int value) {
        for (char c : std::to_string(value))
            Key(c - '0');
    }
    // Reads the pair now on show, so the result changes once the next pair is drawn.
    static int Sum() { return Game()->numberA + Game()->numberB; }
};

TEST_F(ClacPriceTest, TheSecondPriceKeepsTheSumWithinTheCapOrItsOwnRange) {
    Load();
    struct Case {
        const char* what;
        int sumMax;
        int expectedLast;
    };
    // Upper bounds are exclusive: 13 to 14 always draws 13, and 2 to 12 draws at most 11. With a
    // cap of 20 the second price may reach 20 - 13 = 7; a cap of 0 means none.
    for (const Case& c : {Case{"capped at 20 with 13 first", 20, 7}, Case{"no cap", 0, 11}}) {
        SCOPED_TRACE(c.what);
        Game()->num_1_min = 13;
        Game()->num_1_max = 14;
        Game()->num_2_min = 2;
        Game()->num_2_max = 12;
        Game()->sumMax = c.sumMax;
        std::set<int> seen;
        // With at most ten possible values, 200 draws practically always hit both the lowest and
        // the highest.
        for (int i = 0; i < 200; ++i) {
            Game()->Init();
            seen.insert(Game()->numberB);
        }
        EXPECT_EQ(*seen.begin(), 2);
        EXPECT_EQ(*seen.rbegin(), c.expectedLast);
        EXPECT_EQ(Game()->numberAText->text, "13");
        EXPECT_EQ(Game()->numberBText->text, std::to_string(Game()->numberB));
    }
}

TEST_F(ClacPriceTest, AFirstPriceRepeatsOnlyWhenElevenDrawsHitUsedValues) {
    Load();
    // Loading the game has already drawn a first price, which would otherwise count among the used
    // ones.
    Game()->aryNum_1.clear();
    Game()->num_1_min = 10;
    Game()->num_1_max = 15;
    for (int i = 0; i < 5; ++i)
        Game()->Init();
    EXPECT_EQ(std::set<int>(Game()->aryNum_1.begin(), Game()->aryNum_1.end()),
              (std::set<int>{10, 11, 12, 13, 14}));
    Game()->Init();
    EXPECT_EQ(Game()->aryNum_1.size(), 6u) << "all used: the draw gives up and repeats";
}

TEST_F(ClacPriceTest, TheTypedSumTurnsGreenWhenRightAndTheThirdWinsASecondLater) {
    Load();
    const engine::Color red = engine::Color::red();
    for (int pair = 1; pair <= 3; ++pair) {
        SCOPED_TRACE(pair);
        // A sum of 20 gets a 1 and a sum of 17 gets a 0, so the single digit never equals the sum.
        Key(Sum() % 10 == 0 ? 1 : 0);  // a wrong first digit
        EXPECT_EQ(Game()->resultText->color, red);
        Key(NumberBtn::kClear);
        EXPECT_EQ(Game()->resultText->text, "");
        EXPECT_EQ(Game()->resultText->color, red) << "clearing keeps the colour";
        Key(0);
        Type(Sum());
        EXPECT_EQ(Game()->resultText->text, "0" + std::to_string(Sum())) << "a leading zero is accepted";
        EXPECT_NE(Game()->resultText->color, red);
        EXPECT_TRUE(Game()->m_IsCalcResult);
        // Neither this clear nor the 5 may change the text while `m_IsCalcResult` holds.
        Key(NumberBtn::kClear);
        Key(5);
        EXPECT_EQ(Game()->resultText->text, "0" + std::to_string(Sum()))
            << "the keypad waits while it is green";
        // The two steps add up to 1.1 seconds, putting the end of the one-second wait between the
        // checks.
        StepSeconds(0.9f);
        EXPECT_EQ(analytics->Count("game_end"), 0u);
        StepSeconds(0.2f);
        if (pair < 3) {
            EXPECT_EQ(Game()->resultText->text, "") << "the next pair";
            EXPECT_EQ(Game()->resultText->color, engine::Color::white());
        }
    }
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.0f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
}

TEST_F(ClacPriceTest, AKeyWithoutANumberAndAValueTooLongToReadCountForNothing) {
    Load();
    Velorn::EventSystem::S()->Send(EventID::OnClickNumberBtn);
    // The argument is a string, not an int, so it is no key number either.
    Velorn::EventSystem::S()->Send(EventID::OnClickNumberBtn, engine::ObjectArray{std::string("4")});
    EXPECT_EQ(Game()->resultText->text, "");
    // Twelve nines exceed the largest 32-bit int, 2147483647, so the text cannot be read as a sum
    // and stays red.
    for (int i = 0; i < 12; ++i)
        Key(9);
    EXPECT_FALSE(Game()->IsSuccess());
    EXPECT_EQ(Game()->resultText->color, engine::Color::red());
}

}  // namespace
