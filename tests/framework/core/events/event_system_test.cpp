/*
 * Checks a bus that maps integer keys to ordered lists of listeners and calls them on Send. Much
 * of it concerns changes made while a Send is walking a list: a removed listener is skipped, an
 * added one is called at the end of the same walk, and nested sends must leave the outer walk's
 * position intact. Listeners record names in calls, so the expected vectors show both order and
 * omissions. Registrations are compared by identity, which is why tests that unregister a lambda
 * keep its OnEvent in a variable, while member delegates can be bound afresh.
 */
#include "framework/core/events/event_system.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "framework/core/events/engine_event_id.h"
#include "support/world_fixture.h"

using engine::LogType;
using engine::ObjectArray;
using Velorn::EngineEventID;
using Velorn::EventSystem;
using Velorn::OnEvent;

namespace {

constexpr int kKey = 7;

class EventSystemTest : public testing_support::WorldTest {
  protected:
    EventSystem bus;
    std::vector<std::string> calls;

    // A listener that records its name and then runs `then`.
    OnEvent Named(const std::string& name, std::function<void()> then = {}) {
        // The name is recorded before then runs, so names from a nested send follow it. Both are
        // captured by value and stay with the delegate.
        return OnEvent([this, name, then](int, const ObjectArray&) {
            calls.push_back(name);
            if (then) then();
        });
    }
};

// A scene component that listens with one of its own members and undoes it when destroyed.
class ListeningComponent : public engine::Component {
  public:
    EventSystem* bus = nullptr;
    std::vector<std::string>* calls = nullptr;
    bool destroySelfWhenCalled = false;

    void Listen() { bus->Register(kKey, engine::Bind(this, &ListeningComponent::OnEvent)); }
    void OnEvent(int, const ObjectArray&) {
        calls->push_back(name());
        // The name is recorded before this, since the object is destroyed during its own call and
        // its OnDestroy unregisters it.
        if (destroySelfWhenCalled) engine::Object::DestroyImmediate(gameObject());
    }

  protected:
    // A newly bound delegate equals the one from Listen because object and member are the same, so
    // none has to be stored.
    void OnDestroy() override { bus->UnRegister(kKey, engine::Bind(this, &ListeningComponent::OnEvent)); }
};

struct Plain {
    int calls = 0;
    void On(int, const ObjectArray&) { ++calls; }
};

}  // namespace

TEST_F(EventSystemTest, RegisteringTheSameListenerTwiceIsRefusedWithAWarning) {
    Plain p;
    EXPECT_TRUE(bus.Register(kKey, engine::Bind(&p, &Plain::On)));
    EXPECT_FALSE(bus.Register(kKey, engine::Bind(&p, &Plain::On)));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Already Register Same Event:7"));
    EXPECT_TRUE(bus.Register(kKey + 1, engine::Bind(&p, &Plain::On)))
        << "another key takes the same listener";
    // One call proves that the refused registration left no second entry.
    bus.Send(kKey);
    EXPECT_EQ(p.calls, 1);
}

TEST_F(EventSystemTest, DuplicateWarningOfAnEnumerationKeyNamesTheMember) {
    Plain p;
    bus.Register(EngineEventID::OnDateUpdate, engine::Bind(&p, &Plain::On));
    bus.Register(EngineEventID::OnDateUpdate, engine::Bind(&p, &Plain::On));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Already Register Same Event:OnDateUpdate"));
    EXPECT_TRUE(bus.Send(1000014)) << "the member's value is the key";
    EXPECT_EQ(p.calls, 1);
}

TEST_F(EventSystemTest, SendAnswersWhetherTheKeyEverHadAListener) {
    EXPECT_FALSE(bus.Send(kKey));
    OnEvent a = Named("a");
    bus.Register(kKey, a);
    bus.UnRegister(kKey, a);
    EXPECT_TRUE(bus.Send(kKey)) << "a key whose listeners were all removed still has its entry";
    EXPECT_TRUE(calls.empty());
    bus.UnRegister(kKey + 5, a);  // neither key nor listener: nothing happens
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(EventSystemTest, ListenersRunInRegistrationOrderWithThePayload) {
    std::vector<int> seen;
    bus.Register(kKey, OnEvent([&](int key, const ObjectArray& p) {
                     seen.push_back(key);
                     // -1 would appear in seen if the first payload entry did not arrive as an
                     // int.
                     seen.push_back(engine::ArgOr<int>(p, 0, -1));
                 }));
    bus.Register(kKey, Named("second"));
    bus.Send(kKey, ObjectArray{42});
    EXPECT_EQ(seen, (std::vector<int>{kKey, 42}));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(EventSystemTest, AListenerThatUnregistersItselfLetsTheWalkGoOn) {
    OnEvent b;
    bus.Register(kKey, Named("A"));
    // The lambda refers to b, which is assigned by the time it runs; this gives UnRegister the
    // very delegate that was registered.
    b = Named("B", [&] { bus.UnRegister(kKey, b); });
    bus.Register(kKey, b);
    bus.Register(kKey, Named("C"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    calls.clear();
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(EventSystemTest, AListenerRegisteredDuringASendIsCalledInThatSend) {
    OnEvent d = Named("D");
    // D is appended behind B while the walk is at A, so the walk must go by the list's current
    // end, not the one it began with.
    bus.Register(kKey, Named("A", [&] { bus.Register(kKey, d); }));
    bus.Register(kKey, Named("B"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "D"}));
}

TEST_F(EventSystemTest, ASuccessorRemovedDuringTheCallIsSkipped) {
    OnEvent b = Named("B");
    // B is removed before its turn; C, which comes after it, must still be reached.
    bus.Register(kKey, Named("A", [&] { bus.UnRegister(kKey, b); }));
    bus.Register(kKey, b);
    bus.Register(kKey, Named("C"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(EventSystemTest, RemovingItselfAndItsSuccessorSkipsBoth) {
    OnEvent a, b = Named("B");
    a = Named("A", [&] {
        // With the current place and the next both gone, the walk still has to find C.
        bus.UnRegister(kKey, a);
        bus.UnRegister(kKey, b);
    });
    bus.Register(kKey, a);
    bus.Register(kKey, b);
    bus.Register(kKey, Named("C"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(EventSystemTest, ANestedSendRunsToItsEndBeforeTheOuterGoesOn) {
    bool nested = false;
    bus.Register(kKey, Named("outer1", [&] {
                     // Stops the recursion: the second outer1 returns here, then outer2 runs for
                     // the nested send and once more for the outer one.
                     if (nested) return;
                     nested = true;
                     bus.Send(kKey + 1);
                     bus.Send(kKey);  // the same key again
                 }));
    bus.Register(kKey, Named("outer2"));
    bus.Register(kKey + 1, Named("inner"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer1", "outer2", "outer2"}));
}

TEST_F(EventSystemTest, ARemovalInANestedSendOfTheSameKeyKeepsTheOuterWalkInPlace) {
    // The nested send ends while the outer one still walks: closing A's place then would move C
    // under the outer walk's position and C would be missed.
    OnEvent a;
    bool nested = false;
    a = Named("A", [&] {
        // The outer walk calls A and B; B's nested send calls A, which now removes itself, then B
        // and C; the outer walk ends with C.
        if (nested) bus.UnRegister(kKey, a);
    });
    bus.Register(kKey, a);
    bus.Register(kKey, Named("B", [&] {
                     if (nested) return;
                     nested = true;
                     bus.Send(kKey);
                 }));
    bus.Register(kKey, Named("C"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A", "B", "C", "C"}));
    calls.clear();
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C"}));
}

TEST_F(EventSystemTest, AThrowingListenerEndsTheSendAndTheBusStaysUsable) {
    OnEvent thrower([](int, const ObjectArray&) { throw engine::InvalidOperationException("boom"); });
    OnEvent b = Named("B");
    bus.Register(kKey, Named("A"));
    bus.Register(kKey, thrower);
    bus.Register(kKey, b);
    // The exception leaves Send with B uncalled. The removal and second send afterwards show that
    // no half-finished walk is left behind.
    EXPECT_THROW(bus.Send(kKey), engine::InvalidOperationException);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    bus.UnRegister(kKey, thrower);
    calls.clear();
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventSystemTest, ASendWithTheKeyAloneHandsEveryoneTheOneEmptyArray) {
    // Holds addresses, not copies, because the test is about which array is handed over: two
    // entries come from the local bus and one from the global one.
    std::vector<const ObjectArray*> seen;
    OnEvent record([&](int, const ObjectArray& p) { seen.push_back(&p); });
    bus.Register(kKey, record);
    bus.Register(kKey, OnEvent([&](int, const ObjectArray& p) { seen.push_back(&p); }));
    bus.Send(kKey);
    EventSystem::S()->Register(kKey, record);
    EventSystem::S()->Send(kKey);
    ASSERT_EQ(seen.size(), 3u);
    for (const ObjectArray* p : seen) {
        EXPECT_EQ(p, &EventSystem::s_EmptyParam());
        EXPECT_TRUE(p->empty());
    }
}

TEST_F(EventSystemTest, APooledBusComesBackEmpty) {
    std::shared_ptr<EventSystem> pooled = EventSystem::Allocate();
    ASSERT_NE(pooled.get(), EventSystem::S());
    pooled->Register(kKey, Named("A"));
    pooled->Recycle2Cache();
    std::shared_ptr<EventSystem> again = EventSystem::Allocate();
    EXPECT_EQ(again, pooled);
    // False means the key itself is gone, which is stronger than a list without listeners, where
    // Send would return true.
    EXPECT_FALSE(again->Send(kKey));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventSystemTest, AListenerComponentDestroyedByAnEarlierListenerIsNotCalled) {
    auto* victim = engine::GameObject::Create("victim")->AddComponent<ListeningComponent>();
    victim->bus = &bus;
    victim->calls = &calls;
    // Turns false once the component is destroyed, which the raw victim pointer cannot show.
    engine::Ref<ListeningComponent> ref(victim);
    // Destroying victim runs its OnDestroy, which unregisters it while the walk is still at
    // killer.
    bus.Register(kKey, Named("killer", [&] { engine::Object::DestroyImmediate(ref->gameObject()); }));
    victim->Listen();
    bus.Register(kKey, Named("after"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "after"}));
    EXPECT_FALSE(ref);
}

TEST_F(EventSystemTest, AListenerComponentMayDestroyItselfInsideItsOwnCall) {
    bus.Register(kKey, Named("before"));
    auto* self = engine::GameObject::Create("self")->AddComponent<ListeningComponent>();
    self->bus = &bus;
    self->calls = &calls;
    self->destroySelfWhenCalled = true;
    self->Listen();
    bus.Register(kKey, Named("after"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "self", "after"}));
    calls.clear();
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
}

TEST_F(EventSystemTest, ClearingABusDuringItsOwnSendEndsTheWalk) {
    // The reset empties the list under the walk; Send must see that B is gone.
    bus.Register(kKey, Named("A", [&] { bus.OnCacheReset(); }));
    bus.Register(kKey, Named("B"));
    bus.Send(kKey);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    calls.clear();
    bus.Send(kKey);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventSystemTest, ClearingABusDuringASendForgetsTheKeyBeingSent) {
    int depth = 0;
    // The outer call makes depth 1 and sends again; the nested call makes it 2 and resets. Both
    // walks then end, so calls holds A twice and no B.
    bus.Register(kKey, Named("A", [&] {
                     // The reset comes inside a nested send of the same key.
                     if (++depth == 1)
                         bus.Send(kKey);
                     else
                         bus.OnCacheReset();
                 }));
    bus.Register(kKey, Named("B"));
    EXPECT_TRUE(bus.Send(kKey)) << "the key had its entry when the send began";
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
    EXPECT_FALSE(bus.Send(kKey)) << "the reset removed every key, the one being sent included";
    calls.clear();
    bus.Register(kKey, Named("C"));
    EXPECT_TRUE(bus.Send(kKey));
    EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
}

TEST_F(EventSystemTest, AListenerGoneAndANewOneAtItsAddressDuringASendAreToldApart) {
    // An optional rebuilds its value in the same storage, which gives a new listener with the old
    // one's address and member.
    std::optional<Plain> slot(std::in_place);
    Plain* address = &*slot;
    bus.Register(kKey, Named("A", [&] {
                     // Unregistering comes before the old object ends. The registration below then
                     // counts as new and goes behind C, where the walk still finds it.
                     bus.UnRegister(kKey, engine::Bind(&*slot, &Plain::On));
                     slot.reset();
                     slot.emplace();
                     ASSERT_EQ(&*slot, address) << "the new listener lives where the old one did";
                     EXPECT_TRUE(bus.Register(kKey, engine::Bind(&*slot, &Plain::On)))
                         << "the removed one is no longer registered";
                 }));
    bus.Register(kKey, engine::Bind(&*slot, &Plain::On));
    bus.Register(kKey, Named("C"));
    bus.Send(kKey);
    EXPECT_EQ(slot->calls, 1) << "the new listener is called once, at the end of the same send";
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(EventSystemTest, ALambdaKeepsItsCapturesWhileTheListGrowsOrGoesUnderIt) {
    // Each listener reads its captures after its own list moved or was emptied beneath it.
    std::string grown = "grown", cleared = "cleared";
    bus.Register(kKey, OnEvent([this, grown](int, const ObjectArray&) {
                     // These 64 additions grow the list while this closure is running; grown is
                     // read after them.
                     for (int i = 0; i < 64; ++i)
                         bus.Register(kKey, Named("extra" + std::to_string(i)));
                     calls.push_back(grown);
                 }));
    bus.Register(kKey + 1, OnEvent([this, cleared](int, const ObjectArray&) {
                     // Removes this very listener from the bus, so the closure must be kept alive
                     // until the call returns.
                     bus.OnCacheReset();
                     calls.push_back(cleared);
                 }));
    bus.Send(kKey);
    // One call of the growing listener plus the 64 it added, which are called in the same send.
    ASSERT_EQ(calls.size(), 65u);
    EXPECT_EQ(calls.front(), "grown");
    EXPECT_EQ(calls.back(), "extra63");
    calls.clear();
    bus.Send(kKey + 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"cleared"}));
}

TEST_F(EventSystemTest, ADestroyedComponentThatStaysRegisteredIsSkipped) {
    // This one never undoes its registration: its delegate's check of the object is what holds.
    class Forgetful : public engine::Component {
      public:
        int calls = 0;
        void On(int, const ObjectArray&) { ++calls; }
    };
    auto* forgetful = engine::GameObject::Create("forgetful")->AddComponent<Forgetful>();
    bus.Register(kKey, engine::Bind(forgetful, &Forgetful::On));
    bus.Send(kKey);
    EXPECT_EQ(forgetful->calls, 1);
    // Without a frame step the memory is still there, so the counter can be read after the next
    // send.
    engine::Object::Destroy(forgetful->gameObject());
    bus.Send(kKey);
    EXPECT_EQ(forgetful->calls, 1) << "destroyed, not yet freed";
    // This step frees the component, so its counter is not read again; what remains to show is
    // that Send returns without touching it.
    engine::Engine::Step(1.0f / 60);
    bus.Send(kKey);  // freed: the call must not reach it
}
