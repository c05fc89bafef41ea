/*
 * Exercises object lookup by path, reparenting, sibling order, component queries and destruction
 * from inside lifecycle hooks. The tests run on the WorldTest fixture, so what GameObject::Create
 * makes belongs to the world that the fixture provides, and Step() moves that world on by a frame.
 * The small component classes give the queries a class chain and a second base to tell apart.
 * SelfDestroyer acts on a static hook name, which a test sets before it builds the object.
 */
#include "engine/core/game_object.h"

#include "support/world_fixture.h"

using engine::GameObject;
using testing_support::WorldTest;

namespace {
class Marker : public engine::Component {};
class Derived : public Marker {};
// An interface held as a second base, so that it sits away from the start of the component.
class Listener {
  public:
    virtual ~Listener() = default;
    int heard = 0;
};
// Found both as a Marker and as a Listener, while PlainListener is a Listener but no Marker, so
// one interface query has to match two unrelated classes.
class ListeningMarker : public Marker, public Listener {};
class PlainListener : public engine::Component, public Listener {};

// Destroys its own object at once from the hook named in `when`.
class SelfDestroyer : public engine::Component {
  public:
    static inline std::string when;

  protected:
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }

  private:
    void Maybe(const std::string& hook) {
        // The component may be gone when this returns, so nothing after it may touch a member.
        if (when == hook) engine::Object::DestroyImmediate(gameObject());
    }
};
}  // namespace

TEST_F(WorldTest, FindWalksPathsOfActiveObjects) {
    auto* app = GameObject::Create("[App]");
    auto* mgr = GameObject::Create("ApplicationMgr", app);
    EXPECT_EQ(GameObject::Find("[App]/ApplicationMgr"), mgr);
    EXPECT_EQ(GameObject::Find("ApplicationMgr"), mgr) << "a plain name is searched at any depth";
    EXPECT_EQ(app->FindChild("ApplicationMgr"), mgr);
    mgr->SetActive(false);
    EXPECT_EQ(GameObject::Find("[App]/ApplicationMgr"), nullptr);
    EXPECT_EQ(app->FindChild("ApplicationMgr"), mgr) << "child lookups include inactive children";
    EXPECT_EQ(app->FindChild("Missing"), nullptr);
}

TEST_F(WorldTest, SetParentKeepsWorldPositionUnlessAskedNotTo) {
    auto* parent = GameObject::Create("p");
    parent->transform()->localPosition({10, 0, 0});
    parent->transform()->localScale({2, 2, 2});
    auto* child = GameObject::Create("c");
    child->transform()->localPosition({14, 2, 0});
    // World x is parent position plus scale times local x, so staying at 14 under this parent
    // takes a local x of (14 - 10) / 2 = 2.
    child->SetParent(parent, true);
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(child->transform()->position().x, 14.0f);
    auto* other = GameObject::Create("o");
    other->transform()->localPosition({1, 1, 0});
    // With false the local x stays 1 and the world x gives way: 10 + 2 * 1 = 12.
    other->SetParent(parent, false);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(other->transform()->position().x, 12.0f);
}

TEST_F(WorldTest, SiblingOrderMoves) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // The order is c, a, b by now; moving a to the end gives c, b, a, so b slides to index 1.
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(1), b);
    EXPECT_EQ(p->GetChild(2), a);
}

TEST_F(WorldTest, ComponentLookupsFindDerivedClassesAndSkipDestroyedOnes) {
    auto* go = GameObject::Create("x");
    auto* d = go->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponent<Marker>(), d);
    engine::Object::Destroy(d);
    // No Step() has run since Destroy, so the lookup must already skip a component whose
    // destruction has merely been asked for.
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    auto* child = GameObject::Create("child", go);
    auto* m = child->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponentInChildren<Marker>(), m);
    child->SetActive(false);
    EXPECT_EQ(go->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<Marker>(true), m);
    // d is destroyed and m sits on an inactive object, so by default there is nothing left to
    // find.
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), m);
}

TEST_F(WorldTest, ComponentLookupsAnswerLikeACastEveryTimeAlsoForSecondBases) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // The two objects hold their components in opposite order, listener last in a and first in b,
    // so an answer remembered from one object and reused by position would be wrong for the other.
    auto* plainA = a->AddComponent<Marker>();
    auto* listeningA = a->AddComponent<ListeningMarker>();
    auto* plainListenerB = b->AddComponent<PlainListener>();
    auto* derivedB = b->AddComponent<Derived>();
    // Asked again and again, from objects that hold the same kinds in other orders: every answer
    // is the one a cast gives, at the address of the base asked for.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<Marker>(), plainA);
        EXPECT_EQ(a->GetComponent<ListeningMarker>(), listeningA);
        EXPECT_EQ(a->GetComponent<Listener>(), static_cast<Listener*>(listeningA));
        EXPECT_EQ(a->GetComponent<Derived>(), nullptr);
        EXPECT_EQ(b->GetComponent<Listener>(), static_cast<Listener*>(plainListenerB));
        EXPECT_EQ(b->GetComponent<Marker>(), derivedB);
        EXPECT_EQ(b->GetComponent<ListeningMarker>(), nullptr);
        EXPECT_EQ(a->GetComponents<Listener>(), std::vector<Listener*>{listeningA});
        EXPECT_EQ(a->GetComponents<Marker>(), (std::vector<Marker*>{plainA, listeningA}));
    }
    // A write through the returned pointer must land in the component's own field, which it does
    // only if the address was shifted to the Listener base.
    a->GetComponent<Listener>()->heard = 7;
    EXPECT_EQ(listeningA->heard, 7);
}

TEST_F(WorldTest, ParentCannotBecomeItsOwnDescendant) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    // b hangs below a, so this would close a loop in the tree; a stays a root and an error is
    // logged.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "child of itself"));
}

TEST_F(WorldTest, KeptObjectMustBeARoot) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    engine::Object::DontDestroyOnLoad(b);
    EXPECT_FALSE(b->keptAcrossSceneLoads());
    // Keeping the root takes its children along, so b ends up in the kept scene although its own
    // request was refused.
    engine::Object::DontDestroyOnLoad(a);
    EXPECT_TRUE(a->keptAcrossSceneLoads());
    EXPECT_EQ(b->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(WorldTest, AHookThatFreesItsOwnObjectEndsThePassOverThatObject) {
    for (std::string hook : {"Awake", "OnEnable", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        SelfDestroyer::when = hook;
        auto* go = GameObject::Create("x");
        bool activating = hook == "Awake" || hook == "OnEnable";
        // Starting inactive holds these two hooks back until SetActive(true), when the Marker and
        // the child are in place too and the pass that gets cut short still has something left to
        // visit.
        if (activating) go->SetActive(false);
        go->AddComponent<SelfDestroyer>();
        go->AddComponent<Marker>();
        GameObject::Create("child", go)->AddComponent<Marker>();
        // The raw pointer dangles once the object is freed; the weak handle can still be asked and
        // then gives null.
        engine::WeakHandle handle = go->handle();
        if (activating)
            go->SetActive(true);
        else if (hook == "OnDisable")
            go->SetActive(false);
        else
            engine::Object::Destroy(go);
        Step();
        EXPECT_EQ(handle.Get(), nullptr);
    }
    SelfDestroyer::when.clear();
}
