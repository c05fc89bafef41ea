/*
 * Checks the state machine by having every callback of an added state write its name and phase,
 * such as "Game.enter", into one shared list. Frame() empties that list, runs a single Update()
 * and returns what was called, so each expectation is the complete, ordered record of one frame.
 * Callbacks that run inside SetNextState itself land in the same list and have to be looked at
 * before the next Frame() wipes them.
 */
#include "game/woodblock/fsm.h"
#include "engine/anim/animator.h"
#include "woodblock_fixture.h"

using Halvane::Game::FSM;

namespace {

class FsmTest : public woodblock_testing::WoodblockTest {
  protected:
    // The name is captured by value because the callbacks outlive this call, and its parameter is
    // only a reference.
    void Add(const std::string& name, bool isDefault = false) {
        fsm.AddState(
            name, [this, name] { calls.push_back(name + ".enter"); },
            [this, name] { calls.push_back(name + ".update"); },
            [this, name] { calls.push_back(name + ".exit"); }, isDefault);
    }
    // The calls of one Update().
    std::vector<std::string> Frame() {
        calls.clear();
        fsm.Update();
        return calls;
    }
    using Calls = std::vector<std::string>;

    FSM fsm;
    Calls calls;
};

TEST_F(FsmTest, ARequestedStateIsEnteredAtTheNextUpdateAndUpdatedFromTheOneAfter) {
    Add("Game");
    Add("Wait");
    EXPECT_EQ(fsm.GetCurrState(), "");
    EXPECT_EQ(Frame(), Calls{});
    // The second argument asks for the switch at once and the third allows the current state to be
    // entered again; with both false the request waits for the next Update().
    fsm.SetNextState("Game", false, false);
    EXPECT_EQ(fsm.GetNextState(), "Game");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Frame(), Calls{"Game.enter"});
    EXPECT_EQ(fsm.GetCurrState(), "Game");
    EXPECT_EQ(fsm.GetNextState(), "");
    EXPECT_EQ(Frame(), Calls{"Game.update"});
    fsm.SetNextState("Wait", false, false);
    // No state's update runs in a frame with a switch.
    EXPECT_EQ(Frame(), (Calls{"Game.exit", "Wait.enter"}));
    EXPECT_EQ(fsm.GetPrevState(), "Game");
    EXPECT_EQ(Frame(), Calls{"Wait.update"});
}

TEST_F(FsmTest, TheLaterOfTwoRequestsInOneFrameWins) {
    Add("Game");
    Add("Wait");
    Add("Over");
    fsm.SetNextState("Wait", false, false);
    fsm.SetNextState("Over", false, false);
    // Wait leaves no trace: the later request overwrites it before any Update(), so it is neither
    // entered nor exited.
    EXPECT_EQ(Frame(), Calls{"Over.enter"});
}

TEST_F(FsmTest, TheCurrentStateIsRepeatedOnlyWhenAskedTo) {
    Add("Game");
    fsm.SetNextState("Game", true, false);
    // Game is already current after the immediate switch, so this request is dropped and the frame
    // is a plain update.
    fsm.SetNextState("Game", false, false);
    EXPECT_EQ(Frame(), Calls{"Game.update"});
    fsm.SetNextState("Game", false, true);
    EXPECT_EQ(Frame(), (Calls{"Game.exit", "Game.enter"}));
    // Repeating a state is a full switch, with exit and enter, so the state becomes its own
    // predecessor.
    EXPECT_EQ(fsm.GetPrevState(), "Game");
}

TEST_F(FsmTest, AnEmptyNameIsIgnoredAndAnUnknownOneIsLogged) {
    Add("Game");
    Add("Wait");
    fsm.SetNextState("Wait", false, false);
    fsm.SetNextState("", false, false);
    // Even an immediate request for an unknown name runs nothing and leaves the pending Wait in
    // place.
    fsm.SetNextState("Bomb", true, false);
    EXPECT_EQ(fsm.GetNextState(), "Wait");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "FSM::SetNextState(Bomb) state does not exist"));
    EXPECT_EQ(Frame(), Calls{"Wait.enter"});
}

TEST_F(FsmTest, AnImmediateRequestSwitchesAtOnce) {
    Add("Game");
    Add("Over");
    fsm.SetNextState("Game", true, false);
    EXPECT_EQ(calls, Calls{"Game.enter"});
    calls.clear();
    fsm.SetNextState("Over", true, false);
    EXPECT_EQ(calls, (Calls{"Game.exit", "Over.enter"}));
    EXPECT_EQ(fsm.GetCurrState(), "Over");
}

TEST_F(FsmTest, AddingAKnownNameReplacesItsCallbacksAndOnlyANewDefaultIsRequested) {
    EXPECT_TRUE(fsm.IsEmpty());
    Add("Game", true);
    EXPECT_FALSE(fsm.IsEmpty());
    EXPECT_EQ(fsm.GetNextState(), "Game");
    Add("Wait");
    // Adding a known name swaps its callbacks, but the default flag has no effect this time: Game
    // stays the pending state.
    fsm.AddState(
        "Wait", nullptr, [this] { calls.push_back("new Wait.update"); }, nullptr, true);
    EXPECT_EQ(fsm.GetNextState(), "Game");
    EXPECT_EQ(Frame(), Calls{"Game.enter"});
    fsm.SetNextState("Wait", false, false);
    // The new Wait has a null enter callback, which is skipped, so the switch shows only Game's
    // exit.
    EXPECT_EQ(Frame(), Calls{"Game.exit"});
    EXPECT_EQ(Frame(), Calls{"new Wait.update"});
}

TEST_F(FsmTest, AStateMayReplaceItselfAndRequestTheNextWhileItEnters) {
    Add("Over");
    fsm.AddState(
        "Game",
        [this] {
            calls.push_back("Game.enter");
            // Replaces the very callback that runs now, and asks for the next state.
            fsm.AddState("Game", nullptr, nullptr, nullptr, false);
            // Still uses the captured pointer after the running callback was replaced, so the
            // machine must keep the callback alive until it returns.
            fsm.SetNextState("Over", false, false);
        },
        nullptr, nullptr, true);
    EXPECT_EQ(Frame(), Calls{"Game.enter"});
    EXPECT_EQ(fsm.GetNextState(), "Over");
    EXPECT_EQ(Frame(), Calls{"Over.enter"});
}

TEST_F(FsmTest, TheStateHashIsThatOfTheLowerCasedCurrentName) {
    Add("Game", true);
    // The default state is only requested so far; until the first Update() the current name is
    // empty, and so is the hashed text.
    EXPECT_EQ(fsm.GetCurrStateHash(), engine::Animator::StringToHash(""));
    Frame();
    EXPECT_EQ(fsm.GetCurrStateHash(), engine::Animator::StringToHash("game"));
}

}  // namespace
