/*
 * Drives a state machine through changes of its current, previous and global state and checks the
 * exact order of the hooks. The recording states and the recording machine write into one journal
 * in the owner, so state hooks and machine notifications can be compared as a single list. Many
 * tests clear the journal after their setup, so that only the calls of the step under test remain.
 * The factory tests cover how states are made, cached and replaced by id, and what the machine
 * does when an id yields no state.
 */
#include "framework/core/dormant/fsm/fsm_state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/dormant/fsm/fsm_state_transition.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::FSMState;
using Velorn::FSMStateFactory;
using Velorn::FSMStateMachine;

namespace {

// The owner every hook receives: a journal of the calls.
struct Owner {
    std::vector<std::string> calls;
};

// Writes each hook as "name.Hook". Execute adds the time step through std::to_string, which prints
// six decimals, so 0.5 appears as "0.500000".
class RecordingState : public FSMState<Owner*> {
  public:
    explicit RecordingState(std::string name) : m_Name(std::move(name)) {}
    void Enter(Owner* o) override { o->calls.push_back(m_Name + ".Enter"); }
    void Execute(Owner* o, float dt) override {
        o->calls.push_back(m_Name + ".Execute " + std::to_string(dt));
    }
    void Exit(Owner* o) override { o->calls.push_back(m_Name + ".Exit"); }

  private:
    std::string m_Name;
};

class RecordingMachine : public FSMStateMachine<Owner*> {
  public:
    using FSMStateMachine::FSMStateMachine;

  protected:
    // The notifications go through m_Entity, so after a reset they land in the journal of the new
    // owner.
    void OnGlobalStateChange() override { m_Entity->calls.push_back("OnGlobalStateChange"); }
    void OnCurrentStateChange() override { m_Entity->calls.push_back("OnCurrentStateChange"); }
    void OnPreviousStateChange() override { m_Entity->calls.push_back("OnPreviousStateChange"); }
};

enum class eStateID { kIdle = 1, kWalk = 2, kMissing = 9 };

using Factory = FSMStateFactory<Owner*>;
using StatePtr = Factory::StatePtr;

// Only the Idle creator counts into made, which may be null; the pointer is captured by value, so
// the counter must outlive the factory's use.
std::shared_ptr<Factory> FactoryWithIdleAndWalk(bool alwaysCreate, int* made = nullptr) {
    auto factory = std::make_shared<Factory>(alwaysCreate);
    factory->RegisterCreator(eStateID::kIdle, Factory::StateCreator([made]() -> StatePtr {
                                 if (made) ++*made;
                                 return std::make_shared<RecordingState>("Idle");
                             }));
    factory->RegisterCreator(eStateID::kWalk, Factory::StateCreator([]() -> StatePtr {
                                 return std::make_shared<RecordingState>("Walk");
                             }));
    return factory;
}

class FSMStateMachineTest : public testing_support::WorldTest {
  protected:
    Owner owner;
    // Declared after owner because it takes the owner's address, and destroyed before it.
    RecordingMachine machine{&owner};
    StatePtr a = std::make_shared<RecordingState>("A");
    StatePtr b = std::make_shared<RecordingState>("B");
};

}  // namespace

TEST_F(FSMStateMachineTest, ChangingAndRevertingCallsExitBeforeEnterAndTracksThePrevious) {
    machine.SetCurrentState(a);
    machine.SetCurrentState(b);
    // The states swap places: a becomes current again and b becomes the previous one, so a second
    // revert would lead back to b.
    machine.RevertToPreviousState();
    EXPECT_EQ(owner.calls, (std::vector<std::string>{
                               "A.Enter", "OnCurrentStateChange", "OnPreviousStateChange",  //
                               "A.Exit", "B.Enter", "OnCurrentStateChange", "OnPreviousStateChange", "B.Exit",
                               "A.Enter", "OnCurrentStateChange", "OnPreviousStateChange"}));
    EXPECT_EQ(machine.currentState(), a);
    EXPECT_EQ(machine.previousState(), b);
}

TEST_F(FSMStateMachineTest, TheSameStateAgainOnlyLogs) {
    machine.SetCurrentState(a);
    // The first change has filled the journal; clearing it leaves room only for calls made by the
    // repeated change.
    owner.calls.clear();
    machine.SetCurrentState(a);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(log().Messages(LogType::Log), std::vector<std::string>{"Change To SameState!"});
    log().Clear();
    // A second machine is needed because the fixture's machine already has a as its current state.
    RecordingMachine fresh(&owner);
    fresh.SetCurrentState(nullptr);
    EXPECT_TRUE(log().Contains(LogType::Log, "Change To SameState!")) << "none to none is the same state";
}

TEST_F(FSMStateMachineTest, LeavingToNoStateKeepsThePreviousAndReportsBothChanges) {
    machine.SetCurrentState(a);
    // Null is a legal target: a is left and becomes the previous state, and nothing is entered.
    machine.SetCurrentState(nullptr);
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), a);
    machine.SetCurrentState(b);
    EXPECT_EQ(machine.previousState(), a) << "no current state: the previous stays";
}

TEST_F(FSMStateMachineTest, UpdateRunsGlobalThenCurrentOnlyWhileRunning) {
    machine.SetGlobalState(a);
    machine.SetCurrentState(b);
    // Drops the Enter entries, so the comparison sees only the two Execute calls.
    owner.calls.clear();
    machine.UpdateState(0.5f);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"A.Execute 0.500000", "B.Execute 0.500000"}));
    owner.calls.clear();
    // Pausing keeps both states; after running is set again, the next update reaches the same two
    // without entering them anew.
    machine.isRunning(false);
    machine.UpdateState(0.5f);
    EXPECT_TRUE(owner.calls.empty());
    machine.isRunning(true);
    machine.UpdateState(0.25f);
    EXPECT_EQ(owner.calls.size(), 2u);
}

TEST_F(FSMStateMachineTest, SettingTheGlobalStateAgainExitsAndEntersIt) {
    machine.SetGlobalState(a);
    // Unlike the current state, the global state has no check for the same state: the repeated
    // call runs A.Exit, then A.Enter. Setting null afterwards only exits, yet still reports the
    // change.
    machine.SetGlobalState(a);
    machine.SetGlobalState(nullptr);
    EXPECT_EQ(owner.calls,
              (std::vector<std::string>{"A.Enter", "OnGlobalStateChange", "A.Exit", "A.Enter",
                                        "OnGlobalStateChange", "A.Exit", "OnGlobalStateChange"}));
    EXPECT_EQ(machine.globalState(), nullptr);
}

TEST_F(FSMStateMachineTest, ResetForgetsStatesWithoutHooks) {
    machine.SetCurrentState(a);
    machine.SetGlobalState(b);
    owner.calls.clear();
    // A separate owner shows which entity the hooks receive after the reset, while the old journal
    // must stay empty.
    Owner other;
    auto factory = std::make_shared<Factory>(false);
    machine.ResetStateMachine(&other, factory);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), nullptr);
    EXPECT_EQ(machine.globalState(), nullptr);
    EXPECT_EQ(machine.stateFactory(), factory);
    // Entering a is accepted and not treated as the same state, because the reset cleared the
    // current one.
    machine.SetCurrentState(a);
    EXPECT_EQ(other.calls.front(), "A.Enter") << "hooks now receive the new entity";
}

TEST_F(FSMStateMachineTest, ACachingFactoryReusesItsStatesAndForcingMakesFreshOnes) {
    int made = 0;
    auto factory = FactoryWithIdleAndWalk(false, &made);
    // There is no map at all until a state is first cached, so callers must be ready for null.
    EXPECT_EQ(factory->GetStatesMap(), nullptr);
    StatePtr first = factory->GetState(eStateID::kIdle, false);
    EXPECT_EQ(factory->GetState(eStateID::kIdle, false), first);
    EXPECT_EQ(factory->GetStateFromCache(static_cast<int>(eStateID::kIdle)), first);
    // Forcing skips the cache in both directions: it neither returns the stored state nor
    // overwrites it.
    StatePtr forced1 = factory->GetState(eStateID::kIdle, true);
    StatePtr forced2 = factory->GetState(eStateID::kIdle, true);
    EXPECT_NE(forced1, first);
    EXPECT_NE(forced1, forced2);
    EXPECT_EQ(factory->GetStateFromCache(static_cast<int>(eStateID::kIdle)), first)
        << "forced states are not cached";
    // One creation for the cached state and two for the forced ones; the second plain request
    // created nothing.
    EXPECT_EQ(made, 3);
    ASSERT_NE(factory->GetStatesMap(), nullptr);
    // Only Idle was cached. Walk has a creator but was never requested, so it has no entry.
    EXPECT_EQ(factory->GetStatesMap()->size(), 1u);

    auto always = FactoryWithIdleAndWalk(true);
    // A factory built to create always gives a new state even when the caller does not force one,
    // and so never fills its map.
    EXPECT_NE(always->GetState(eStateID::kWalk, false), always->GetState(eStateID::kWalk, false));
    EXPECT_EQ(always->GetStatesMap(), nullptr);
}

TEST_F(FSMStateMachineTest, RegisteredStatesAndCreatorsCanBeReplacedAndRemoved) {
    auto factory = FactoryWithIdleAndWalk(false);
    // A registered state is returned ahead of the creator that exists for the same key.
    factory->RegisterState(eStateID::kWalk, a);
    EXPECT_EQ(factory->GetState(eStateID::kWalk, false), a);
    factory->RegisterState(eStateID::kWalk, nullptr);
    EXPECT_EQ(factory->GetState(eStateID::kWalk, false), a) << "a null state is ignored";
    factory->UnRegisterCreator(eStateID::kIdle);
    // The creator was removed before Idle was ever requested, so no cached state can answer for
    // it, and the result is null with a warning.
    EXPECT_EQ(factory->GetState(eStateID::kIdle, false), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Not Find State Creator For: 1"));

    // An empty creator is rejected with an error and leaves the key without a creator, so the next
    // request still returns null.
    factory->RegisterCreator(eStateID::kIdle, Factory::StateCreator());
    EXPECT_EQ(log().Messages(LogType::Error),
              std::vector<std::string>{"Can not register null State Creator."});
    EXPECT_EQ(factory->GetState(eStateID::kIdle, false), nullptr);
}

TEST_F(FSMStateMachineTest, StatesByIdComeFromTheFactory) {
    machine.stateFactory(FactoryWithIdleAndWalk(false));
    machine.SetCurrentStateByID(eStateID::kIdle, false);
    machine.SetGlobalStateByID(eStateID::kWalk, false);
    EXPECT_EQ(machine.currentState()->stateName(), "RecordingState");
    // Asking the caching factory again without forcing returns the very object the machine
    // entered, which proves that both went through the same cache.
    EXPECT_EQ(machine.currentState(), machine.GetStateFromFactory(eStateID::kIdle, false));
    EXPECT_EQ(machine.globalState(), machine.GetStateFromFactory(eStateID::kWalk, false));
    EXPECT_EQ(owner.calls,
              (std::vector<std::string>{"Idle.Enter", "OnCurrentStateChange", "OnPreviousStateChange",
                                        "Walk.Enter", "OnGlobalStateChange"}));
}

TEST_F(FSMStateMachineTest, AMissingStateByIdLeavesTheMachineAsItWas) {
    machine.SetCurrentState(a);
    machine.SetGlobalState(b);
    owner.calls.clear();

    // A factory with creators for other keys: both warnings.
    machine.stateFactory(FactoryWithIdleAndWalk(false));
    // The factory warns first, then the machine, and the current state is left alone instead of
    // being changed to null.
    machine.SetCurrentStateByID(eStateID::kMissing, false);
    EXPECT_EQ(log().Messages(LogType::Warning),
              (std::vector<std::string>{"Not Find State Creator For: 9", "Not Find State By ID:9"}));
    // The global state takes the same path, here with forced creation; the checks at the end show
    // that b stayed in place without any hook.
    machine.SetGlobalStateByID(eStateID::kMissing, true);

    // A factory without any creator, and no factory at all: only the machine's warning.
    for (auto factory : {std::make_shared<Factory>(false), std::shared_ptr<Factory>()}) {
        log().Clear();
        machine.stateFactory(factory);
        // The id is a plain int here. 2 is the number of kWalk, which the factory set before could
        // create, so the failure shows that the replacement is in use.
        machine.SetCurrentStateByID(2, false);
        EXPECT_EQ(log().Messages(LogType::Warning), std::vector<std::string>{"Not Find State By ID:2"});
    }
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(machine.currentState(), a);
    EXPECT_EQ(machine.globalState(), b);
}

TEST_F(FSMStateMachineTest, AStateMayChangeTheMachineFromItsOwnHook) {
    // A state that moves on to the next one while it runs; the machine holds no freed state.
    struct Hop : FSMState<Owner*> {
        RecordingMachine* machine = nullptr;
        StatePtr next;
        void Execute(Owner* o, float) override {
            o->calls.push_back("Hop.Execute");
            // The change happens in the middle of UpdateState. Execute touches nothing of its own
            // afterwards.
            machine->SetCurrentState(next);
        }
        void Exit(Owner* o) override { o->calls.push_back("Hop.Exit"); }
    };
    auto hop = std::make_shared<Hop>();
    hop->machine = &machine;
    hop->next = a;
    machine.SetCurrentState(hop);
    // From here on only the machine keeps hop alive, so the state must survive being replaced
    // while its Execute is still running.
    hop.reset();
    owner.calls.clear();
    machine.UpdateState(1);
    // No "A.Execute" follows: the state entered during an update gets its first Execute with a
    // later update.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Hop.Execute", "Hop.Exit", "A.Enter",
                                                     "OnCurrentStateChange", "OnPreviousStateChange"}));
    EXPECT_EQ(machine.currentState(), a);
}

TEST(FSMStateTransition, KeepsItsNames) {
    Velorn::FSMStateTransition<int> t("Idle", "Walk");
    EXPECT_EQ(t.sourceStateName(), "Idle");
    EXPECT_EQ(t.targetStateName(), "Walk");
}
