/*
 * Checks that the connection returned by Listen ends a registration when it should: on Reset, or
 * together with the component that keeps it or the bus it belongs to. A connection must end its
 * own registration and no other, which matters when the registration was refused or when a
 * recycled bus has a new user. The cases cover both the global bus and buses created for one test.
 */
#include "framework/core/events/event_connection.h"

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::Connection;
using engine::GameObject;
using engine::ObjectArray;
using Velorn::EventSystem;
using Velorn::OnEvent;

namespace {

constexpr int kKey = 7;

class EventConnectionTest : public testing_support::WorldTest {
  protected:
    static EventSystem* Bus() { return EventSystem::S(); }
};

// Listens on the global bus from Awake with a member and with a lambda that has no guard of its
// own, and undoes nothing by hand.
class Listener : public engine::Component {
  public:
    int heardByMember = 0;
    int heardByLambda = 0;
    // Static, so the count belongs to no single listener and the test sets it to zero first.
    static inline int lambdaCallsAfterDestroy = 0;
    void OnKey(int, const ObjectArray&) { ++heardByMember; }

  protected:
    void Awake() override {
        Keep(Velorn::Listen(kKey, OnEvent(this, &Listener::OnKey)));
        Keep(Velorn::Listen(kKey, OnEvent([this](int, const ObjectArray&) {
                                if (IsDestroyed()) ++lambdaCallsAfterDestroy;
                                ++heardByLambda;
                            })));
    }
};

}  // namespace

TEST_F(EventConnectionTest, ADestroyedComponentsListenersStopAtOnceAndTheSameListenerMayRegisterAgain) {
    Listener::lambdaCallsAfterDestroy = 0;
    auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
    Bus()->Send(kKey);
    EXPECT_EQ(listener->heardByMember, 1);
    EXPECT_EQ(listener->heardByLambda, 1);

    engine::Object::Destroy(listener->gameObject());
    // The object is destroyed but no frame has passed since; the key keeps its entry, so Send
    // still returns true although neither listener is called.
    EXPECT_TRUE(Bus()->Send(kKey));
    EXPECT_EQ(Listener::lambdaCallsAfterDestroy, 0);
    // What the bus compares a listener by is its object's address and member; a new object that
    // lands where this one was must not be refused as already registered.
    const OnEvent sameIdentity(listener, &Listener::OnKey);
    EXPECT_TRUE(Bus()->Register(kKey, sameIdentity));
    Bus()->UnRegister(kKey, sameIdentity);
    Step();
}

TEST_F(EventConnectionTest, ARefusedRegistrationGivesAnEmptyConnectionThatLeavesTheFirstInPlace) {
    int calls = 0;
    const OnEvent listener([&calls](int, const ObjectArray&) { ++calls; });
    Connection first = Velorn::Listen(Bus(), kKey, listener);
    {
        // Ends at the brace below. Being empty, it must not unregister the equal listener that
        // first stands for, so the next Send still counts one call.
        Connection second = Velorn::Listen(Bus(), kKey, listener);
        EXPECT_FALSE(second.Connected());
    }
    Bus()->Send(kKey);
    EXPECT_EQ(calls, 1);
    first.Reset();
    Bus()->Send(kKey);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventConnectionTest, AConnectionToAPooledBusEndsWhenTheBusGoesBackToItsPool) {
    int calls = 0;
    const OnEvent listener([&calls](int, const ObjectArray&) { ++calls; });
    std::shared_ptr<EventSystem> bus = EventSystem::Allocate();
    Connection stale = Velorn::Listen(bus.get(), kKey, listener);
    bus->Recycle2Cache();
    std::shared_ptr<EventSystem> again = EventSystem::Allocate();
    ASSERT_EQ(again, bus) << "the pool hands the same bus to its next user";
    // With the same bus, key and listener, the new registration looks identical to the one the
    // stale connection was made for; Reset must still tell them apart.
    ASSERT_TRUE(again->Register(kKey, listener));
    EXPECT_FALSE(stale.Connected());
    stale.Reset();
    again->Send(kKey);
    EXPECT_EQ(calls, 1) << "the next user's registration stays";
}

TEST_F(EventConnectionTest, AConnectionOutlivingItsBusDoesNothing) {
    // Declared outside the block so that the bus is destroyed first; Reset must then not reach it.
    Connection outliving;
    {
        std::shared_ptr<EventSystem> bus = std::make_shared<EventSystem>();
        outliving = Velorn::Listen(bus.get(), kKey, OnEvent([](int, const ObjectArray&) {}));
        EXPECT_TRUE(outliving.Connected());
    }
    EXPECT_FALSE(outliving.Connected());
    outliving.Reset();
}
