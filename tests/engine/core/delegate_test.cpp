/*
 * Checks when two delegates count as equal, what a call does once the target object is destroyed,
 * and how an Event adds, removes and invokes its subscribers. Equality matters because an Event
 * finds the subscriber to remove by comparing delegates. Delegates bound to a component, or
 * guarded by one, turn into calls without effect as soon as that component's object is destroyed.
 * The tests count calls in plain integers, with g_free serving the free function.
 */
#include "engine/core/delegate.h"

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::Delegate;
using engine::Event;
using testing_support::WorldTest;

namespace {
// Shared by the whole program, so a test that counts with it sets it to zero first.
int g_free = 0;
void FreeHandler(int v) {
    g_free += v;
}

struct Plain {
    int sum = 0;
    void Add(int v) { sum += v; }
    void Other(int v) { sum -= v; }
};

// A component as target, which lets a delegate notice that it was destroyed; Plain offers no such
// sign.
class Listener : public engine::Component {
  public:
    int calls = 0;
    void On(int) { ++calls; }
};
}  // namespace

TEST(Delegate, IdentityIsTargetAndFunction) {
    Plain a, b;
    EXPECT_EQ(Delegate<void(int)>(&a, &Plain::Add), Delegate<void(int)>(&a, &Plain::Add));
    EXPECT_FALSE(Delegate<void(int)>(&a, &Plain::Add) == Delegate<void(int)>(&b, &Plain::Add));
    EXPECT_FALSE(Delegate<void(int)>(&a, &Plain::Add) == Delegate<void(int)>(&a, &Plain::Other));
    EXPECT_EQ(Delegate<void(int)>(&FreeHandler), Delegate<void(int)>(&FreeHandler));
    Delegate<void(int)> lambda([](int) {});
    // A lambda has no target or function to compare, so its identity is made when the delegate is
    // built. A copy shares it, while another lambda with the same body does not.
    Delegate<void(int)> copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == Delegate<void(int)>([](int) {}));
}

TEST(Delegate, CallingAnEmptyDelegateThrowsNullReference) {
    Delegate<void()> empty;
    EXPECT_THROW(empty(), engine::NullReferenceException);
}

TEST_F(WorldTest, DelegateToADestroyedComponentDoesNothing) {
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>();
    Delegate<void(int)> d(l, &Listener::On);
    d(1);
    EXPECT_EQ(l->calls, 1);
    // Destroy marks the object at once and frees it at the end of the frame. No frame runs here,
    // which is why l->calls can still be read below.
    engine::GameObject::Destroy(l->gameObject());
    EXPECT_FALSE(d.TargetAlive());
    d(1);  // must not touch the dying component
    EXPECT_EQ(l->calls, 1);
}

TEST_F(WorldTest, EveryGuardedDelegateAndItsCopiesStopWithTheirObject) {
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Listener>();
    int lambdaCalls = 0;
    g_free = 0;
    const std::pair<const char*, Delegate<void(int)>> forms[] = {
        {"member", Delegate<void(int)>(owner, &Listener::On)},
        {"lambda", Delegate<void(int)>::Guarded(owner, [&lambdaCalls](int) { ++lambdaCalls; })},
        {"free function", Delegate<void(int)>::Guarded(owner, &FreeHandler)},
    };
    Delegate<int()> answer = Delegate<int()>::Guarded(owner, [] { return 7; });
    for (const auto& [form, d] : forms) {
        SCOPED_TRACE(form);
        Delegate<void(int)> copy = d;
        copy(1);
    }
    EXPECT_EQ(answer(), 7);
    // Each of the three forms was called once with 1, through a copy, so the counters add up to 1
    // + 1 + 1.
    EXPECT_EQ(owner->calls + lambdaCalls + g_free, 3);

    engine::GameObject::Destroy(owner->gameObject());
    for (const auto& [form, d] : forms) {
        SCOPED_TRACE(form);
        EXPECT_FALSE(d.TargetAlive());
        d(1);
        // Copies and moves made after the destruction must carry the guard along, or the moved
        // delegate would still reach the handler.
        Delegate<void(int)> copy = d;
        Delegate<void(int)> moved = std::move(copy);
        moved(1);
    }
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(g_free, 1);
    EXPECT_EQ(answer(), 0) << "a delegate whose object is gone answers a default value";
}

TEST(Event, RemovesLastAddedEqualSubscriberAndInvokesASnapshot) {
    Plain p;
    Event<void(int)> e;
    e += Delegate<void(int)>(&p, &Plain::Add);
    e += Delegate<void(int)>(&p, &Plain::Add);
    e(1);
    EXPECT_EQ(p.sum, 2);
    // Takes away one of the two equal subscribers, so the next call adds 1 to the sum of 2.
    e -= Delegate<void(int)>(&p, &Plain::Add);
    e(1);
    EXPECT_EQ(p.sum, 3);
    int late = 0;
    Event<void(int)> f;
    f += [&](int) { f += [&](int) { ++late; }; };
    f(0);
    EXPECT_EQ(late, 0) << "a subscriber added during an invocation waits for the next one";
    // The second call runs the subscriber that the first one added, so late becomes 1. The outer
    // lambda adds yet another, which waits again.
    f(0);
    EXPECT_EQ(late, 1);
}

namespace {
struct Shape {
    virtual ~Shape() = default;
    virtual int Sides() { return 0; }
    virtual int Corners() { return 0; }
};
struct Square : Shape {
    int Sides() override { return 4; }
    int Corners() override { return 4 * 10; }
};
}  // namespace

TEST(Delegate, TwoMembersOfOneObjectAreTwoDelegatesAndVirtualsDispatchAtTheCall) {
    Square square;
    Shape* shape = &square;
    // The two virtuals have the same signature and are bound through the base, so they differ in
    // nothing but the function. Comparing just the target would make them equal.
    Delegate<int()> sides(shape, &Shape::Sides), corners(shape, &Shape::Corners);
    EXPECT_FALSE(sides == corners);
    EXPECT_EQ(sides, Delegate<int()>(shape, &Shape::Sides));
    EXPECT_EQ(sides(), 4) << "bound through the base, the override answers";
    EXPECT_EQ(corners(), 40);
}

TEST(Delegate, ALambdasCapturesLiveAsLongAsItsLastCopy) {
    auto alive = std::make_shared<int>(5);
    std::weak_ptr<int> watch = alive;
    int seen = 0;
    // The shared pointer is moved into the lambda, so the delegate's captures hold the one strong
    // reference and watch shows when they are freed.
    Delegate<void()> first([alive = std::move(alive), &seen] { seen += *alive; });
    {
        Delegate<void()> copy = first;
        Delegate<void()> moved = std::move(copy);
        EXPECT_EQ(moved, first) << "copies and moves keep the identity";
        moved();
        // copy was emptied by the move, so from here moved alone keeps the captures. Its two calls
        // add 5 each, which gives the 10 below.
        first = nullptr;
        EXPECT_FALSE(watch.expired()) << "a copy still holds the captures";
        moved();
    }
    EXPECT_TRUE(watch.expired()) << "the last copy took the captures with it";
    EXPECT_EQ(seen, 10);
    EXPECT_FALSE(Delegate<void()>(std::function<void()>())) << "an empty function makes an empty delegate";
}
