/*
 * Checks that a Connection undoes its registration once at most, and not at all when the system
 * behind it has gone or the registration has ended by itself. Registry and ObjectSystem stand for
 * the two ways a system can be watched: through a LifetimeToken it owns, or through its handle as
 * an engine object. Both hand out connections whose Undo leaves a trace the tests can read.
 * ConnectionList and a component's Keep then hold several connections and drop them together.
 */
#include "engine/core/connection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::Connection;
using engine::ConnectionList;
using engine::GameObject;
using testing_support::WorldTest;

namespace {

// A plain system that hands out numbered registrations and knows which are still live.
class Registry {
  public:
    std::vector<int> live;
    // Registrations that ended by themselves.
    std::vector<int> ended;

    Connection Add(int id) {
        live.push_back(id);
        // The watch lets the connection learn that the registry is gone before it calls the
        // Removal, which holds a raw pointer to the registry.
        return Connection(lifetime_.Watch(), std::make_unique<Removal>(this, id));
    }
    // Ends the connections made so far while the registry itself lives on, so their ids stay in
    // live.
    void Renew() { lifetime_.Renew(); }

  private:
    class Removal : public Connection::Registration {
      public:
        Removal(Registry* registry, int id) : registry_(registry), id_(id) {}
        // Erases all entries with this id, so a second undo would also take away an equal id that
        // somebody else has added since.
        void Undo() override { std::erase(registry_->live, id_); }
        // False once the id is in ended. A ConnectionList then drops the registration without
        // calling Undo.
        bool Pending() const override {
            return std::count(registry_->ended.begin(), registry_->ended.end(), id_) == 0;
        }

      private:
        Registry* registry_;
        int id_;
    };
    engine::LifetimeToken lifetime_;
};

// A system that is an engine object; its undos are written down where they outlive it.
class ObjectSystem : public engine::Component {
  public:
    // Static, because the count is read after the component has been freed.
    static inline int undone = 0;
    Connection Add() {
        struct Count : Connection::Registration {
            void Undo() override { ++undone; }
        };
        return Connection(handle(), std::make_unique<Count>());
    }
};

class Keeper : public engine::Component {};

class ConnectionTest : public WorldTest {
  protected:
    Registry registry;
};

}  // namespace

TEST_F(ConnectionTest, ResetAndDestructionUndoTheRegistrationOnce) {
    {
        Connection a = registry.Add(1);
        Connection b = registry.Add(2);
        EXPECT_TRUE(b.Connected());
        b.Reset();
        EXPECT_FALSE(b.Connected());
        EXPECT_EQ(registry.live, std::vector<int>{1});
        b.Reset();
        // At the end of the scope a undoes 1, while b was already reset and must leave this new 2
        // alone.
        registry.live.push_back(2);  // somebody else's registration of the same id
    }
    EXPECT_EQ(registry.live, std::vector<int>{2}) << "a reset connection never undoes twice";
}

TEST_F(ConnectionTest, MovingHandsTheRegistrationOverAndAssigningUndoesTheOldOneFirst) {
    Connection moved;
    {
        Connection original = registry.Add(1);
        moved = std::move(original);
    }
    EXPECT_EQ(registry.live, std::vector<int>{1}) << "the emptied original undoes nothing";
    // The right side is evaluated first, so 1 and 2 are both live for a moment. The assignment
    // then undoes 1, which moved held until now.
    moved = registry.Add(2);
    EXPECT_EQ(registry.live, std::vector<int>{2});
    Connection constructed(std::move(moved));
    EXPECT_FALSE(moved.Connected());
    constructed.Reset();
    EXPECT_TRUE(registry.live.empty());
}

TEST_F(ConnectionTest, AConnectionWhoseSystemWentFirstDoesNothing) {
    auto plain = std::make_unique<Registry>();
    Connection onPlain = plain->Add(1);
    Connection renewed = registry.Add(2);
    // This registry stays alive, so an undo from the renewed connection would be possible and
    // would show as a missing 2 below.
    registry.Renew();
    plain.reset();  // a touch of the freed registry would be caught by the address sanitizer
    EXPECT_FALSE(onPlain.Connected());
    onPlain.Reset();
    renewed.Reset();
    EXPECT_EQ(registry.live, std::vector<int>{2}) << "a renewed lifetime ends the connections made before";

    ObjectSystem::undone = 0;
    auto* system = GameObject::Create("System")->AddComponent<ObjectSystem>();
    Connection onObject = system->Add();
    engine::Object::Destroy(system->gameObject());
    Step();
    EXPECT_FALSE(onObject.Connected());
    onObject.Reset();
    EXPECT_EQ(ObjectSystem::undone, 0);
}

TEST_F(ConnectionTest, AListLetsGoOfRegistrationsThatEndedByThemselvesWithoutUndoingThem) {
    ConnectionList list;
    list.Add(registry.Add(1));
    list.Add(registry.Add(2));
    registry.ended.push_back(1);  // its id may belong to somebody else by now
    list.Add(registry.Add(3));    // lets 1 go
    registry.ended.push_back(4);
    list.Add(registry.Add(4));  // is not kept
    list.Add(Connection());
    // By now the list holds 2 and 3. Clear undoes those two, while 1 and 4 had ended by themselves
    // and stay in live.
    list.Clear();
    EXPECT_EQ(registry.live, (std::vector<int>{1, 4}));
    EXPECT_TRUE(list.empty());
}

TEST_F(ConnectionTest, ADestroyedComponentDropsItsConnectionsTheMomentItIsDestroyed) {
    enum class How { Component, Object, Parent, Immediate };
    for (How how : {How::Component, How::Object, How::Parent, How::Immediate}) {
        SCOPED_TRACE(static_cast<int>(how));
        registry.live.clear();
        GameObject* parent = GameObject::Create("Parent");
        // In the first two cases the parent survives the destruction. The handle tells the cleanup
        // below whether there is still an object to destroy, and reads null when the parent itself
        // was destroyed.
        engine::Ref<GameObject> held = parent;
        auto* keeper = GameObject::Create("Keeper", parent)->AddComponent<Keeper>();
        keeper->Keep(registry.Add(1));
        keeper->Keep(registry.Add(2));
        switch (how) {
            case How::Component:
                engine::Object::Destroy(keeper);
                break;
            case How::Object:
                engine::Object::Destroy(keeper->gameObject());
                break;
            case How::Parent:
                engine::Object::Destroy(parent);
                break;
            case How::Immediate:
                engine::Object::DestroyImmediate(parent);
                break;
        }
        // Checked before Step, because the connections have to go at the destroy call and not when
        // the object is freed.
        EXPECT_TRUE(registry.live.empty()) << "gone before the end of the frame";
        Step();
        if (GameObject* left = held.get()) engine::Object::Destroy(left);
        Step();
    }
}

TEST_F(ConnectionTest, AComponentFreedWithTheWorldAndOneKeptByADestroyedComponentUndoToo) {
    auto* keeper = GameObject::Create("Keeper")->AddComponent<Keeper>();
    engine::Object::Destroy(keeper);
    // The keeper was destroyed in this frame but is not freed before the frame ends, so the
    // pointer can still be used. The connection handed over is undone at once instead of being
    // held.
    keeper->Keep(registry.Add(1));
    EXPECT_TRUE(registry.live.empty()) << "a destroyed component keeps nothing";
    GameObject::Create("Other")->AddComponent<Keeper>()->Keep(registry.Add(2));
    // Frees the world without a Destroy call for the second keeper, whose connection must be
    // undone all the same.
    testing_support::ResetEverything();
    EXPECT_TRUE(registry.live.empty());
}
