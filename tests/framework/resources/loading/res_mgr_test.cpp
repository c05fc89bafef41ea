/*
 * Exercises the resource manager, the loaders that hold resources and the factory that builds
 * them, with a fake resource whose outcome and length in frames are set by name before it loads.
 * Synchronous loads finish inside the call, while asynchronous ones move on as frames are stepped,
 * so the checks between steps pin down when a state, a count or a record changes. Reference counts
 * decide what a release pass may remove; holding an IResPtr does not raise them. Listener calls
 * are written to one shared list, which is cleared before the part being measured.
 */
#include "framework/resources/loading/res_mgr.h"

#include "fake_res.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/loading/local_audio_res.h"
#include "framework/resources/loading/net_image_res.h"
#include "framework/resources/loading/res_factory.h"
#include "framework/resources/loading/res_loader.h"
#include "support/world_fixture.h"

using namespace Velorn;
using testing_support::FakeRes;

namespace {

class ResMgrTest : public testing_support::WorldTest {
  protected:
    // The base fixture is set up first, so that "Fake:" is registered after the built-in prefixes
    // and ends up last in the list of keys.
    void SetUp() override {
        WorldTest::SetUp();
        FakeRes::Register();
    }
    ResMgr* mgr() { return ResMgr::S(); }
};

// Lives as long as the program, so entries of one test are still there in the next; a test that
// compares it has to clear it first.
std::vector<std::string> order;
// The tag is captured by value, since the listener may run long after the argument is gone.
// Recorder("user") on a successful load of Fake:A adds "user:true:Fake:A".
ResListener Recorder(const std::string& tag) {
    return ResListener([tag](bool result, IRes* res) {
        order.push_back(tag + (result ? ":true:" : ":false:") + res->name());
    });
}

}  // namespace

TEST_F(ResMgrTest, OneResourcePerNameWithExactCase) {
    IResPtr a = mgr()->GetRes("Fake:A", true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mgr()->GetRes("Fake:A", true), a);
    IResPtr lower = mgr()->GetRes("Fake:a", true);
    EXPECT_NE(lower, a);
    EXPECT_EQ(mgr()->totalResCount(), 2);
    // Looking a resource up neither counts as holding it nor starts a load.
    EXPECT_EQ(a->refCount(), 0);
    EXPECT_EQ(a->resState(), eResState::kWaiting);
    // With false as second argument an unknown name is not created.
    EXPECT_EQ(mgr()->GetRes("Fake:B", false), nullptr);
}

// A name that no creator accepts gives null and an error in the log, and must not leave an empty
// record behind: the total stays 0.
TEST_F(ResMgrTest, UnknownPrefixIsLoggedAndNotRegistered) {
    EXPECT_EQ(mgr()->GetRes("Nowhere/x", true), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find ResCreate For Res:Nowhere/x"));
    EXPECT_EQ(mgr()->totalResCount(), 0);
}

TEST_F(ResMgrTest, TypedLookupRaisesForAnotherClass) {
    mgr()->GetRes("Fake:A", true);
    EXPECT_NE(mgr()->GetRes<FakeRes>("Fake:A"), nullptr);
    // A missing name and a wrong class are told apart: the first gives null, the second throws.
    EXPECT_EQ(mgr()->GetRes<FakeRes>("Fake:none"), nullptr);
    EXPECT_THROW(mgr()->GetRes<InternalRes>("Fake:A"), engine::InvalidCastException);
}

TEST_F(ResMgrTest, ListenerOnReadyResourceIsCalledAtOnceAndNotKept) {
    IResPtr a = mgr()->GetRes("Fake:A", true);
    // No loader takes part here, so the test takes the reference itself.
    a->AddRef();
    ASSERT_TRUE(a->LoadSync());
    order.clear();
    a->RegisteResListener(Recorder("user"));
    // The listener ran inside the registering call, without a frame step, so there is nothing left
    // to store for later.
    EXPECT_EQ(order, std::vector<std::string>{"user:true:Fake:A"});
    EXPECT_EQ(static_cast<AbstractRes*>(a.get())->userListenerCount(), 0u);
}

// The loader listener is registered first and still runs second, so the order comes from the kind
// of listener and not from the time of registration.
TEST_F(ResMgrTest, UserListenersRunBeforeLoaderListenersOnSuccessAndFailure) {
    for (bool succeed : {true, false}) {
        SCOPED_TRACE(succeed);
        // Each round uses its own name; with a shared one the second round would meet a resource
        // that is already ready.
        std::string name = succeed ? "Fake:ok" : "Fake:bad";
        FakeRes::Behaviours()[name].succeed = succeed;
        IResPtr res = mgr()->GetRes(name, true);
        res->AddRef();
        order.clear();
        res->LoaderRegisteListener(Recorder("loader"));
        res->RegisteResListener(Recorder("user"));
        res->LoadSync();
        std::string r = succeed ? ":true:" : ":false:";
        EXPECT_EQ(order, (std::vector<std::string>{"user" + r + name, "loader" + r + name}));
    }
}

TEST_F(ResMgrTest, ListenerAddedToTheListBeingCalledIsDropped) {
    FakeRes::Behaviours()["Fake:bad"].succeed = false;
    IResPtr res = mgr()->GetRes("Fake:bad", true);
    res->AddRef();
    order.clear();
    // This listener adds another to the very list that is being run. The late one is neither
    // called in this round nor kept for a later one, hence the single entry and the count of 0.
    res->LoaderRegisteListener(ResListener([&](bool, IRes* r) {
        order.push_back("first");
        r->LoaderRegisteListener(Recorder("late"));
    }));
    res->LoadSync();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_EQ(static_cast<AbstractRes*>(res.get())->loaderListenerCount(), 0u);
}

TEST_F(ResMgrTest, ReleaseResOfALoadingResourceAnswersFalseButEmptiesListeners) {
    IResPtr res = mgr()->GetRes("Fake:A", true);
    res->AddRef();
    res->RegisteResListener(Recorder("user"));
    res->LoadAsync();
    ASSERT_EQ(res->resState(), eResState::kLoading);
    // False means that the resource was not freed, not that nothing happened: its user listeners
    // are gone all the same.
    EXPECT_FALSE(res->ReleaseRes());
    EXPECT_EQ(static_cast<AbstractRes*>(res.get())->userListenerCount(), 0u);
}

TEST_F(ResMgrTest, LastHolderFreesTheAssetAtOnceAndTheNextFrameRemovesTheRecord) {
    auto loader = ResLoader::Allocate("t");
    ASSERT_NE(loader->LoadSync("Fake:A"), nullptr);
    // Keeps the object alive for the checks below without counting as a holder.
    IResPtr res = mgr()->GetRes("Fake:A", false);
    // Release has two stages. Recycling the loader drops the last count and frees the asset inside
    // this call, while the record stays in the manager until the next step.
    loader->Recycle2Cache();
    EXPECT_EQ(FakeRes::released, 1);
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(mgr()->totalResCount(), 1);
    Step();
    EXPECT_EQ(mgr()->totalResCount(), 0);
    EXPECT_EQ(mgr()->GetRes("Fake:A", false), nullptr);
    EXPECT_TRUE(static_cast<AbstractRes*>(res.get())->cacheFlag());
}

TEST_F(ResMgrTest, CountFallingToZeroWhileLoadingFreesNothingUntilALaterPass) {
    auto loader = ResLoader::Allocate("t");
    loader->Add2Load("Fake:A");
    loader->LoadAsync();
    IResPtr res = mgr()->GetRes("Fake:A", false);
    ASSERT_EQ(res->resState(), eResState::kLoading);
    loader->Recycle2Cache();
    EXPECT_EQ(res->refCount(), 0);
    Step();  // the release pass keeps a loading resource; the routine then completes
    Step();
    EXPECT_EQ(res->resState(), eResState::kReady);
    EXPECT_EQ(mgr()->totalResCount(), 1);
    EXPECT_EQ(FakeRes::released, 0);
    // The load ended after the release pass had gone by, and nothing asked for another pass, so
    // the ready resource stays although its count is 0. Marking the map dirty makes the next step
    // collect it.
    mgr()->SetResMapDirty();
    Step();
    EXPECT_EQ(mgr()->totalResCount(), 0);
    EXPECT_EQ(FakeRes::released, 1);
}

TEST_F(ResMgrTest, QueuedRoutineWithoutHoldersFailsWithoutLoading) {
    // Nine tasks: eight run, the ninth waits in the queue.
    std::vector<std::shared_ptr<ResLoader>> loaders;
    for (int i = 0; i < 9; ++i) {
        FakeRes::Behaviours()["Fake:" + std::to_string(i)].frames = 3;
        loaders.push_back(ResLoader::Allocate("t"));
        loaders.back()->Add2Load("Fake:" + std::to_string(i));
        loaders.back()->LoadAsync();
    }
    EXPECT_EQ(mgr()->runningTaskCount(), 8);
    EXPECT_EQ(mgr()->waitingTaskCount(), 1);
    IResPtr ninth = mgr()->GetRes("Fake:8", false);
    order.clear();
    // Registered on the resource itself, so it outlives the recycling of the loader and can report
    // the failure.
    ninth->RegisteResListener(Recorder("user"));
    loaders[8]->Recycle2Cache();
    // Three frames finish the first eight loads; the ninth then gets its turn, finds a count of 0
    // and reports false instead of loading.
    StepFrames(4);
    EXPECT_EQ(order, std::vector<std::string>{"user:false:Fake:8"});
    EXPECT_EQ(mgr()->runningTaskCount(), 0);
    EXPECT_EQ(mgr()->waitingTaskCount(), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(mgr()->GetRes("Fake:" + std::to_string(i), false)->resState(), eResState::kReady);
}

TEST_F(ResMgrTest, NinthRoutineStartsWhenTheFirstFinishes) {
    std::vector<std::shared_ptr<ResLoader>> loaders;
    for (int i = 0; i < 9; ++i) {
        // Only Fake:0 ends after one frame, so a single step frees exactly one slot: seven loads
        // go on, the ninth joins them, and the running count is 8 again.
        FakeRes::Behaviours()["Fake:" + std::to_string(i)].frames = i == 0 ? 1 : 5;
        loaders.push_back(ResLoader::Allocate("t"));
        loaders.back()->Add2Load("Fake:" + std::to_string(i));
        loaders.back()->LoadAsync();
    }
    IResPtr ninth = mgr()->GetRes("Fake:8", false);
    // A resource counts as loading from the moment it is asked for, even while its routine still
    // waits in the queue.
    EXPECT_EQ(ninth->resState(), eResState::kLoading);
    EXPECT_EQ(mgr()->waitingTaskCount(), 1);
    Step();
    EXPECT_EQ(mgr()->GetRes("Fake:0", false)->resState(), eResState::kReady);
    EXPECT_EQ(mgr()->waitingTaskCount(), 0);
    EXPECT_EQ(mgr()->runningTaskCount(), 8);
}

TEST_F(ResMgrTest, ReleasePassWalksFromTheEndAndSkipsHeldResources) {
    auto keep = ResLoader::Allocate("keep");
    auto drop = ResLoader::Allocate("drop");
    keep->LoadSync("Fake:kept");
    drop->LoadSync("Fake:a");
    drop->LoadSync("Fake:b");
    // Leaves two neighbouring records without holders behind a held one. A walk that skipped an
    // entry after a removal would leave two records instead of one.
    drop->Recycle2Cache();
    Step();
    EXPECT_EQ(mgr()->totalResCount(), 1);
    EXPECT_NE(mgr()->GetRes("Fake:kept", false), nullptr);
    EXPECT_FALSE(mgr()->isResMapDirty());
}

TEST_F(ResMgrTest, PrefixesAreTriedFromTheLastRegistered) {
    EXPECT_EQ(ResFactory::registeredKeys(),
              (std::vector<std::string>{"Resources/",
                                        "NetImage:", "NetText:", "HotUpdateRes:", "LocalMusic:", "Fake:"}));
    // Both "Fake:" and "Fake:Special" match Fake:Special/1. The later registration wins, so a
    // narrower prefix has to be registered after the wider one; Fake:Other still reaches the older
    // creator.
    ResFactory::RegisterResCreate("Fake:Special", [](const std::string& name) -> IResPtr {
        order.push_back("special:" + name);
        return InternalRes::Allocate(name);
    });
    order.clear();
    IResPtr special = ResFactory::Create("Fake:Special/1");
    EXPECT_NE(dynamic_cast<InternalRes*>(special.get()), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"special:Fake:Special/1"});
    EXPECT_NE(dynamic_cast<FakeRes*>(ResFactory::Create("Fake:Other").get()), nullptr);
    EXPECT_NE(dynamic_cast<InternalRes*>(ResFactory::Create("Resources/Config/AppConfig").get()), nullptr);
}

TEST_F(ResMgrTest, InvalidRegistrationsAndKindCodesAreRefused) {
    ResFactory::RegisterResCreate("", InternalRes::Allocate);
    ResFactory::RegisterResCreate("X:", nullptr);
    // The empty prefix and the null creator are refused with the same message, hence two entries.
    EXPECT_EQ(log().Count("Register InValid Creator."), 2u);
    ResFactory::RegisterResCreateWarp(nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Register InValid Wrap."));
    EXPECT_EQ(ResFactory::Create("x", 9), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invalid assetType :9"));
    EXPECT_NE(dynamic_cast<InternalRes*>(ResFactory::Create("Resources/x", eResType::kInternal).get()),
              nullptr);
}

TEST_F(ResMgrTest, FactorySetUpCapsThePools) {
    // The product is dropped; the call makes sure that the factory has been set up before the caps
    // are read.
    ResFactory::Create("Resources/x");
    EXPECT_EQ(ObjectPool<InternalRes>::S()->maxCacheCount(), 40);
    EXPECT_EQ(ObjectPool<NetImageRes>::S()->maxCacheCount(), 20);
    EXPECT_EQ(ObjectPool<LocalAudioRes>::S()->maxCacheCount(), 5);
    EXPECT_TRUE(log().Contains("Init[ResFactory]"));
}

TEST_F(ResMgrTest, DumpListsOpenPackages) {
    mgr()->Dump();
    // With no package open the begin and end lines follow each other directly, within one message.
    EXPECT_TRUE(log().Contains(
        "## BEGIN DUMP ALL AssetBundle State# ActiveCount:0\n## END DUMP ALL AssetBundle State"));
}
