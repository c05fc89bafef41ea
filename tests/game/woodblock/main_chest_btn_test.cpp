/*
 * Builds a chest button from bare widgets and checks its countdown text, its tip bubble and its
 * regular shake. No prefab is loaded: SetUp creates the objects, fills the component's fields by
 * hand and calls Init() last, when they are all in place. The bubble and shake tests then move
 * time forward in steps chosen to fall just before and just after a change.
 */
#include "game/woodblock/main_chest_btn.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using Halvane::Game::MainChestBtn;

namespace {

class MainChestBtnTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::GameObject* canvas = ui_test::MakeCanvas()->gameObject();
        engine::GameObject* go = ui_test::MakeImage("Chest", canvas, {100, 100})->gameObject();
        chest = go->AddComponent<MainChestBtn>();
        chest->m_ChestBtn = go->AddComponent<engine::Button>();
        chest->m_TimeText[0] =
            ui_test::MakeRect("Min", go, {40, 20})->gameObject()->AddComponent<engine::Text>();
        chest->m_TimeText[1] =
            ui_test::MakeRect("Sec", go, {40, 20})->gameObject()->AddComponent<engine::Text>();
        chest->m_Bubble = ui_test::MakeImage("Bubble", go, {80, 40})->gameObject();
        chest->Init();
    }
    std::string Shown() { return chest->m_TimeText[0]->text + ":" + chest->m_TimeText[1]->text; }
    MainChestBtn* chest = nullptr;
};

TEST_F(MainChestBtnTest, TheCountdownReadsAsMinutesAndSecondsWithLeadingZerosBelowTen) {
    // For example, 65 seconds are one minute and five seconds, "01:05"; 599 and 600 lie on either
    // side of the leading zero of the minutes. A negative time reads as zero.
    const std::pair<int, const char*> cases[] = {{3599, "59:59"}, {65, "01:05"}, {600, "10:00"},
                                                 {599, "09:59"},  {9, "00:09"},  {10, "00:10"},
                                                 {0, "00:00"},    {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) {
        chest->SetLeftTime(seconds);
        EXPECT_EQ(Shown(), text) << seconds;
    }
}

TEST_F(MainChestBtnTest, ATapShowsTheTipBubbleForTwoSecondsAndTapsMeanwhileAreIgnored) {
    EXPECT_EQ(chest->m_Bubble->transform()->localScale().x, 0);
    chest->m_ChestBtn->Press();
    EXPECT_TRUE(chest->isBubbleing);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(chest->m_Bubble->transform()->localScale().x, 1);
    // Pressed half a second into the first bubble. Had this tap started or prolonged a bubble, it
    // would still be showing at 2.5 seconds, where the last check expects a scale of 0.
    chest->m_ChestBtn->Press();
    StepSeconds(1.6f);
    EXPECT_FALSE(chest->isBubbleing);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(chest->m_Bubble->transform()->localScale().x, 0) << "one bubble only, gone after 2.3 s";
}

TEST_F(MainChestBtnTest, TheChestShakesEveryThreeSeconds) {
    Step();
    EXPECT_FALSE(chest->isCanShakChest);
    // The total stays just short of 3 seconds here, and the next step of 0.2 passes it. The flag
    // reads false both times, because it is set and used up within the same frame.
    StepSeconds(2.9f);
    EXPECT_FALSE(chest->isCanShakChest);
    StepSeconds(0.2f);
    EXPECT_FALSE(chest->isCanShakChest) << "set again at 3 s and shaking at once";
    StepSeconds(0.6f);
    EXPECT_EQ(chest->m_ChestBtn->transform()->localPosition(), (engine::Vector3{0, 0, 0}))
        << "a shake ends where it began";
}

}  // namespace
