/*
 * Checks how a manager, itself an actor, keeps a map of its modules by short class name beside its
 * ordinary component list. Adding a module puts it into both, and leaving the manager by any of
 * the tested ways takes it out of both. The two use different keys: the map goes by short name,
 * the component list by exact class, so two classes of one name can both be attached while the map
 * holds the first.
 */
#include "framework/core/modules/module.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::AbstractModuleMgr;
using Velorn::IModule;

namespace {

std::vector<std::string> g_calls;

class Manager : public AbstractModuleMgr {
  protected:
    // Runs for modules entered into the map, so a missing "Register" entry means that no
    // registration took place.
    void OnModuleRegister(IModule* module) override { g_calls.push_back("Register"); }
};

class UIDataModule : public Velorn::AbstractModule {
  public:
    void OnComStart() override { g_calls.push_back("Start"); }

  protected:
    void OnComAwake() override { g_calls.push_back("Awake"); }
};
class PlainCom : public Velorn::AbstractCom {};
class SceneModule : public Velorn::AbstractMonoModule {};

namespace other {
// Same short class name as the module above, another namespace.
class UIDataModule : public Velorn::AbstractModule {};
}  // namespace other

class ModuleTest : public testing_support::WorldTest {
  protected:
    Manager* mgr = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        mgr = engine::GameObject::Create("GameMgr")->AddComponent<Manager>();
        // Starts the manager, so a component added by a test is awoken and started within the add
        // call.
        Step();
        g_calls.clear();
    }
};

}  // namespace

TEST_F(ModuleTest, AModuleIsRegisteredBeforeItIsAwokenAndStarted) {
    auto* module = mgr->AddCom<UIDataModule>();
    // Registration comes first, so the module can already be found by name when its own awake hook
    // runs.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Register", "Awake", "Start"}));
    EXPECT_EQ(mgr->GetModule("UIDataModule"), module);
    auto* scene = mgr->AddMonoCom<SceneModule>();
    EXPECT_EQ(mgr->GetModule("SceneModule"), scene);
}

TEST_F(ModuleTest, AComponentThatIsNotAModuleRegistersNothing) {
    mgr->AddCom<PlainCom>();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(mgr->GetModule("PlainCom"), nullptr);
    EXPECT_EQ(mgr->GetModule("NeverRegistered"), nullptr);
}

TEST_F(ModuleTest, ASecondModuleOfTheSameShortNameStaysAnOrdinaryComponent) {
    auto* first = mgr->AddCom<UIDataModule>();
    g_calls.clear();
    // A different class to the actor, which accepts it, but the same key to the map, which logs an
    // error and keeps the first.
    auto* second = mgr->AddCom<other::UIDataModule>();
    EXPECT_TRUE(log().Contains(LogType::Error, "ModuleMgr Already Add Module:UIDataModule"));
    // The refused class records no hooks of its own, so any entry here would have to come from the
    // manager.
    EXPECT_TRUE(g_calls.empty()) << "no register hook for the refused one";
    EXPECT_EQ(mgr->GetModule("UIDataModule"), first);
    EXPECT_EQ(mgr->GetCom<other::UIDataModule>(), second) << "still attached to the actor";
    EXPECT_EQ(second->actor(), mgr);
}

TEST_F(ModuleTest, AModuleThatLeavesTheManagerLeavesTheMapAndMayBeAddedAgain) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Case> cases{
        {"removed", [&] { mgr->RemoveCom<SceneModule>(); }},
        {"destroyed by the engine", [&] { engine::Object::Destroy(mgr->GetCom<SceneModule>()); }},
        {"freed at once", [&] { engine::Object::DestroyImmediate(mgr->GetCom<SceneModule>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr->AddMonoCom<SceneModule>();
        c.leave();
        // The deferred destruction needs this frame before the map can be checked; the other rows
        // simply run through it.
        Step();
        EXPECT_EQ(mgr->GetModule("SceneModule"), nullptr);
        log().Clear();
        g_calls.clear();
        auto* again = mgr->AddMonoCom<SceneModule>();
        EXPECT_EQ(mgr->GetModule("SceneModule"), again);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"Register"}));
        EXPECT_FALSE(log().Contains("Already Add Module"));
        // Leaves no SceneModule behind, as the next row begins by adding one and would be refused
        // otherwise.
        mgr->RemoveCom<SceneModule>();
        Step();
    }
    auto* plain = mgr->AddCom<UIDataModule>();
    mgr->RemoveCom(plain);
    EXPECT_EQ(mgr->GetModule("UIDataModule"), nullptr);
    EXPECT_NE(mgr->AddCom<UIDataModule>(), nullptr);
    EXPECT_NE(mgr->GetModule("UIDataModule"), nullptr);
}

TEST_F(ModuleTest, RemovingARefusedNamesakeKeepsTheRegisteredModule) {
    auto* first = mgr->AddCom<UIDataModule>();
    auto* namesake = mgr->AddCom<other::UIDataModule>();
    // Removal must compare the instance, not just the name: the namesake shares the key but never
    // owned the entry.
    mgr->RemoveCom(namesake);
    EXPECT_EQ(mgr->GetModule("UIDataModule"), first);
}
