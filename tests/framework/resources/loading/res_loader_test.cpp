/*
 * Pins down the order and the bookkeeping of the loader: how names and their dependencies are
 * queued, who is told when a resource ends, and when a whole pass counts as complete. The
 * resources are fakes whose dependencies, outcome and number of frames a test sets by name before
 * it adds them. Listeners, strategy hooks and completion callbacks all write into one list of
 * strings, so an expected list states the exact sequence. LoadAsync starts a pass and the tests
 * then step frames; where a test compares the list without stepping, it requires the work to be
 * over inside the call itself.
 */
#include "framework/resources/loading/res_loader.h"

#include "fake_res.h"
#include "framework/resources/loading/res_mgr.h"
#include "support/world_fixture.h"

using namespace Velorn;
using testing_support::FakeRes;
using testing_support::RecordingStrategy;

namespace {

// Gives the loaders of a test one recording strategy, so calls from several loaders land in one
// list in the order they happened.
class ResLoaderTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        FakeRes::Register();
        // Listeners and completions write into the strategy's own list; with separate lists their
        // order relative to the hooks would be lost.
        calls = &strategy.calls;
    }
    std::shared_ptr<ResLoader> Loader(const std::string& name = "test") {
        return ResLoader::Allocate(name, &strategy);
    }
    // Records the tag, the outcome and the name, as in "user:ok:Fake:a". The strategy's entries
    // carry no outcome, so a test that cares about failure needs a listener.
    ResListener Listener(const std::string& tag) {
        return ResListener(
            [this, tag](bool ok, IRes* r) { calls->push_back(tag + (ok ? ":ok:" : ":fail:") + r->name()); });
    }
    Velorn::Run<> Done(const std::string& tag = "done") {
        return Velorn::Run<>([this, tag] { calls->push_back(tag); });
    }
    // Looks up without creating, so a check cannot bring a resource into being.
    IResPtr Res(const std::string& name) { return ResMgr::S()->GetRes(name, false); }
    // Frames until the loader's work is over (bounded).
    void Settle() { StepFrames(10); }

    RecordingStrategy strategy;
    std::vector<std::string>* calls = nullptr;
};

}  // namespace

TEST_F(ResLoaderTest, NamesOfAListAreQueuedInReverse) {
    auto loader = Loader();
    loader->Add2Load(std::vector<std::string>{"Fake:a", "Fake:b", "Fake:c"});
    EXPECT_EQ(loader->waitingNames(), (std::vector<std::string>{"Fake:c", "Fake:b", "Fake:a"}));
    // Entries that are only queued already count as loading.
    EXPECT_EQ(loader->loadingCount(), 3);
}

TEST_F(ResLoaderTest, DependenciesComeFirstAndSyncLoadOpensThemFirst) {
    FakeRes::Behaviours()["Fake:asset"].depends = {"Fake:pkg"};
    FakeRes::Behaviours()["Fake:pkg"].depends = {"Fake:base"};
    auto loader = Loader();
    EXPECT_TRUE(loader->Add2Load("Fake:asset", Listener("user")));
    // Dependencies are queued depth first, so a pass from front to back meets each resource after
    // what it needs.
    EXPECT_EQ(loader->waitingNames(), (std::vector<std::string>{"Fake:base", "Fake:pkg", "Fake:asset"}));
    loader->LoadSync();
    // The listener of a resource is told before the strategy hears of the same resource.
    EXPECT_EQ(*calls, (std::vector<std::string>{"sync:Fake:base", "sync:Fake:pkg", "user:ok:Fake:asset",
                                                "sync:Fake:asset", "all"}));
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
}

TEST_F(ResLoaderTest, FrontEntryBeforeItsDependenciesFailsSyncButWaitsAsync) {
    FakeRes::Behaviours()["Fake:asset"].depends = {"Fake:pkg"};
    auto sync = Loader("sync");
    // With false the name goes to the front of the queue, ahead of the dependency it needs.
    sync->Add2Load("Fake:asset", nullptr, false);
    EXPECT_EQ(sync->waitingNames(), (std::vector<std::string>{"Fake:asset", "Fake:pkg"}));
    // The synchronous pass takes the queue in order: the asset is tried while its package is not
    // ready, fails back to waiting and is not tried again after the package has loaded.
    sync->LoadSync();
    EXPECT_EQ(Res("Fake:asset")->resState(), eResState::kWaiting);
    EXPECT_EQ(Res("Fake:pkg")->resState(), eResState::kReady);
    // Lets the manager drop both resources, so that the second half does not start with a package
    // that is already loaded.
    sync->Recycle2Cache();
    Step();

    auto async = Loader("async");
    async->Add2Load("Fake:asset", nullptr, false);
    calls->clear();
    async->LoadAsync(Done());
    Settle();
    // The asynchronous pass leaves an entry with unfinished dependencies in the queue and comes
    // back to it, so the same order succeeds here.
    EXPECT_EQ(*calls, (std::vector<std::string>{"async:Fake:pkg", "async:Fake:asset", "all", "done"}));
}

TEST_F(ResLoaderTest, AllReadyWhenAddedCompletesAtOnceWithoutTheStrategy) {
    auto first = Loader("first");
    first->LoadSync("Fake:a");
    auto second = Loader("second");
    second->Add2Load("Fake:a", Listener("user"));
    // Cleared after the name was added, so only what LoadAsync itself causes is compared.
    calls->clear();
    second->LoadAsync(Done());
    // Nothing was queued, so there is no pass to finish: the completion runs without the
    // strategy's "all".
    EXPECT_EQ(*calls, std::vector<std::string>{"done"});
    EXPECT_EQ(Res("Fake:a")->refCount(), 2);
}

TEST_F(ResLoaderTest, AddingAHeldNameAddsOnlyTheListener) {
    auto loader = Loader();
    loader->LoadSync("Fake:a");
    calls->clear();
    EXPECT_TRUE(loader->Add2Load("Fake:a", Listener("again")));
    // The resource is ready, so the new listener is answered during Add2Load, with no load call.
    EXPECT_EQ(*calls, std::vector<std::string>{"again:ok:Fake:a"});
    // Adding the name again takes no second reference, so one release is still enough.
    EXPECT_EQ(Res("Fake:a")->refCount(), 1);
    EXPECT_EQ(loader->heldCount(), 1u);
}

TEST_F(ResLoaderTest, EmptyAndUnknownNamesAreRefused) {
    auto loader = Loader();
    EXPECT_FALSE(loader->Add2Load(""));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Res Name Is Null."));
    EXPECT_FALSE(loader->Add2Load("Nowhere:x"));
    EXPECT_EQ(loader->LoadSync("Nowhere:x"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to Load Res:Nowhere:x"));
}

TEST_F(ResLoaderTest, AsyncFinishRunsListenersStrategyAndCompletionInOrder) {
    auto loader = Loader();
    loader->Add2Load("Fake:a", Listener("user"));
    loader->LoadAsync(Done());
    // A fake needs one frame by default, so nothing may be heard from inside LoadAsync.
    EXPECT_TRUE(calls->empty());
    Settle();
    EXPECT_EQ(*calls, (std::vector<std::string>{"user:ok:Fake:a", "async:Fake:a", "all", "done"}));
}

TEST_F(ResLoaderTest, TwoLoadersShareOneLoadAndHearItInOrder) {
    auto one = Loader("one"), two = Loader("two");
    one->Add2Load("Fake:a");
    two->Add2Load("Fake:a");
    one->LoadAsync(Done("one"));
    two->LoadAsync(Done("two"));
    Settle();
    // Each loader goes through its whole sequence, completion included, before the next one hears
    // of the shared resource.
    EXPECT_EQ(*calls, (std::vector<std::string>{"async:Fake:a", "all", "one", "async:Fake:a", "all", "two"}));
    EXPECT_EQ(Res("Fake:a")->refCount(), 2);
    one->Recycle2Cache();
    // The asset is released with the last counted reference, not with the first loader that lets
    // go.
    EXPECT_EQ(FakeRes::released, 0);
    two->Recycle2Cache();
    EXPECT_EQ(FakeRes::released, 1);
}

TEST_F(ResLoaderTest, ReleasingTheLastWaitingResourceDropsTheCallback) {
    FakeRes::Behaviours()["Fake:dep"].frames = 3;
    FakeRes::Behaviours()["Fake:user"].depends = {"Fake:dep"};
    auto loader = Loader();
    loader->Add2Load("Fake:user");
    loader->LoadAsync(Done());
    // "Fake:dep" has left the queue because it was started; its user stays until the dependency
    // ends.
    ASSERT_EQ(loader->waitingNames(), std::vector<std::string>{"Fake:user"});
    loader->ReleaseRes("Fake:dep");
    // Nothing is left to wait for, yet the completion is dropped rather than run. Releasing a
    // resource that was already started is different: that one counts as finished.
    loader->ReleaseRes("Fake:user");
    Settle();
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(loader->heldCount(), 0u);
    EXPECT_EQ(loader->loadingCount(), 0);
}

TEST_F(ResLoaderTest, ASecondLoadAsyncReplacesTheCallbackOnly) {
    auto loader = Loader();
    loader->Add2Load("Fake:a");
    loader->LoadAsync(Done("first"));
    loader->LoadAsync(Done("second"));
    Settle();
    // The second call neither restarts the load nor adds a callback: one load is heard and "first"
    // never runs.
    EXPECT_EQ(*calls, (std::vector<std::string>{"async:Fake:a", "all", "second"}));
}

TEST_F(ResLoaderTest, SyncLoadOfAResourceLoadingElsewherePassesItOver) {
    auto async = Loader("async");
    async->Add2Load("Fake:a");
    async->LoadAsync();
    auto sync = Loader("sync");
    // A synchronous load does not wait for one in flight elsewhere; it answers null and works once
    // that load has ended.
    EXPECT_EQ(sync->LoadSync("Fake:a"), nullptr);
    Settle();
    EXPECT_NE(sync->LoadSync("Fake:a"), nullptr);
}

TEST_F(ResLoaderTest, ReleaseAllWhileQuittingChangesNothing) {
    auto loader = Loader();
    loader->LoadSync("Fake:a");
    MonoSingleton::isApplicationQuit(true);
    loader->ReleaseAllRes();
    EXPECT_EQ(loader->heldCount(), 1u);
    EXPECT_EQ(Res("Fake:a")->refCount(), 1);
    // The flag is static, so it is put back; left on, it would stop the releases of later tests.
    MonoSingleton::isApplicationQuit(false);
}

TEST_F(ResLoaderTest, GivingALoaderBackTwiceIsIgnored) {
    auto loader = Loader();
    loader->LoadSync("Fake:a");
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 1);
    loader->Recycle2Cache();
    // The second call must not count down again, either in the number of active loaders or in the
    // references of the resource.
    loader->Recycle2Cache();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 0);
    EXPECT_EQ(Res("Fake:a")->refCount(), 0);
}

TEST_F(ResLoaderTest, ProgressCountsFinishedStartedAndWaitingResources) {
    FakeRes::Behaviours()["Fake:slow"].frames = 5;
    FakeRes::Behaviours()["Fake:waits"].depends = {"Fake:slow"};
    FakeRes::Behaviours()["Fake:other"].frames = 4;
    auto elsewhere = Loader("elsewhere");
    // Held by the other loader only, so it must have no part in the progress checked below.
    elsewhere->Add2Load("Fake:other");
    elsewhere->LoadAsync();
    auto loader = Loader();
    loader->LoadSync("Fake:x");
    loader->LoadSync("Fake:y");
    loader->Add2Load("Fake:waits");
    EXPECT_EQ(loader->waitingNames(), (std::vector<std::string>{"Fake:slow", "Fake:waits"}));
    loader->LoadAsync();
    // x and y finished, slow started here, waits still waiting: 0.25 * 2.
    ASSERT_EQ(loader->heldCount(), 4u);
    EXPECT_FLOAT_EQ(loader->progress(), 0.5f);
    // A loader that holds nothing reports complete progress.
    EXPECT_EQ(Loader("empty")->progress(), 1.0f);
}

TEST_F(ResLoaderTest, ProgressIncludesAWaitingResourceLoadedByAnotherLoader) {
    FakeRes::Behaviours()["Fake:c"].frames = 8;
    FakeRes::Behaviours()["Fake:shared"].frames = 2;
    auto loader = Loader();
    loader->LoadSync("Fake:a");
    loader->LoadSync("Fake:b");
    loader->Add2Load("Fake:c");
    loader->LoadAsync();
    auto other = Loader("other");
    other->Add2Load("Fake:shared");
    other->LoadAsync();
    // Added after this loader's pass: it waits here while the other loader loads it.
    loader->Add2Load("Fake:shared");
    // One of the two frames of "Fake:shared" has passed, which gives its progress of 0.5.
    Step();
    ASSERT_EQ(Res("Fake:shared")->resState(), eResState::kLoading);
    EXPECT_FLOAT_EQ(Res("Fake:shared")->progress(), 0.5f);
    // Four held resources weigh 0.25 each. The two finished ones give 0.5, the waiting one adds
    // 0.25 * 0.5 = 0.125, and "Fake:c", started by this loader and still running, adds nothing:
    // 0.625 in total.
    EXPECT_FLOAT_EQ(loader->progress(), 0.25f * 2 + 0.25f * 0.5f);
}

TEST_F(ResLoaderTest, StrategyHookMayAddNamesThatAreWaitedFor) {
    struct Adding : RecordingStrategy {
        void OnAsyncLoadFinish(IResLoader* loader, IRes* r) override {
            RecordingStrategy::OnAsyncLoadFinish(loader, r);
            // Adds a name while the last running resource is being finished. The loader must look
            // at its queue again after the hook; otherwise it would complete before "Fake:b" was
            // loaded.
            if (r->name() == "Fake:a") loader->Add2Load("Fake:b");
        }
    } adding;
    auto loader = ResLoader::Allocate("adding", &adding);
    loader->Add2Load("Fake:a");
    loader->LoadAsync(Velorn::Run<>([&] { adding.calls.push_back("done"); }));
    Settle();
    EXPECT_EQ(adding.calls, (std::vector<std::string>{"async:Fake:a", "async:Fake:b", "all", "done"}));
}

TEST_F(ResLoaderTest, ResourceClassChoosesTheStrategyOverload) {
    auto loader = Loader();
    ASSERT_NE(loader->LoadSync("Resources/Config/AppConfig"), nullptr);
    loader->Add2Load("Resources/Config/DefaultAppConfig");
    loader->LoadAsync();
    Settle();
    // The loader picks the hook by the class of the resource, so the entries come from the
    // overloads for built-in resources and not from the general ones.
    EXPECT_EQ(*calls, (std::vector<std::string>{"sync-internal:Resources/Config/AppConfig", "all",
                                                "async-internal:Resources/Config/DefaultAppConfig", "all"}));
}

// Each of these used to leave a loader waiting for ever; now each ends with the loader's completion.
TEST_F(ResLoaderTest, FailedDependencyFailsItsUserAndTheLoaderCompletes) {
    // The failure travels up the chain: the package fails, then the asset that needs it, then
    // "Fake:top", whose listener is told false.
    FakeRes::Behaviours()["Fake:pkg"].succeed = false;
    FakeRes::Behaviours()["Fake:asset"].depends = {"Fake:pkg"};
    FakeRes::Behaviours()["Fake:top"].depends = {"Fake:asset"};
    auto loader = Loader();
    loader->Add2Load("Fake:top", Listener("user"));
    loader->LoadAsync(Done());
    Settle();
    // The strategy hears of failed resources as well, so an "async:" entry means that a resource
    // has ended, not that it loaded.
    EXPECT_EQ(*calls, (std::vector<std::string>{"async:Fake:pkg", "async:Fake:asset", "user:fail:Fake:top",
                                                "async:Fake:top", "all", "done"}));
    EXPECT_FALSE(loader->IsAllResLoadSuccess());
    EXPECT_EQ(loader->loadingCount(), 0);
}

TEST_F(ResLoaderTest, DependencyNoKindAcceptsFailsItsUser) {
    FakeRes::Behaviours()["Fake:asset"].depends = {"Nowhere:pkg"};
    auto loader = Loader();
    loader->Add2Load("Fake:asset");
    loader->LoadAsync(Done());
    // The dependency could not be created, so there is nothing to wait for: the user fails and the
    // loader completes inside LoadAsync, before any frame.
    EXPECT_EQ(*calls, (std::vector<std::string>{"async:Fake:asset", "all", "done"}));
}

TEST_F(ResLoaderTest, ResourceReadyThroughAnotherLoaderCompletesThePass) {
    auto waiting = Loader("waiting");
    // Queued while the resource is not ready yet; the other loader then makes it ready before this
    // one starts its pass.
    waiting->Add2Load("Fake:a");
    auto other = Loader("other");
    other->Add2Load("Fake:a");
    other->LoadAsync();
    Settle();
    calls->clear();
    waiting->LoadAsync(Done());
    // The queue was not empty, so the strategy hears "all", but there is no "async:" entry because
    // this loader did not load the resource.
    EXPECT_EQ(*calls, (std::vector<std::string>{"all", "done"}));
}

TEST_F(ResLoaderTest, ReleasingAStartedResourceCountsItAsFinished) {
    FakeRes::Behaviours()["Fake:slow"].frames = 5;
    auto loader = Loader();
    loader->Add2Load("Fake:slow");
    loader->Add2Load("Fake:quick");
    loader->LoadAsync(Done());
    // The started resource will no longer report to this loader, so the release has to count it as
    // finished; otherwise the pass would never end.
    loader->ReleaseRes("Fake:slow");
    Settle();
    EXPECT_EQ(*calls, (std::vector<std::string>{"async:Fake:quick", "all", "done"}));

    calls->clear();
    auto single = Loader("single");
    single->Add2Load("Fake:slow2");
    single->LoadAsync(Done("single"));
    single->ReleaseRes("Fake:slow2");
    // When the released resource was the only one running, the loader completes inside ReleaseRes
    // itself.
    EXPECT_EQ(*calls, (std::vector<std::string>{"all", "single"}));
}

TEST_F(ResLoaderTest, ResourcesFinishingInsideThePassCompleteTheLoaderOnce) {
    // With 0 frames a resource ends while the loader is still going through its queue. Nothing is
    // running at that moment, but "Fake:y" and "Fake:z" are still to come, so the loader must not
    // complete yet.
    FakeRes::Behaviours()["Fake:x"].frames = 0;
    FakeRes::Behaviours()["Fake:y"].frames = 0;
    FakeRes::Behaviours()["Fake:y"].depends = {"Fake:x"};
    FakeRes::Behaviours()["Fake:z"].frames = 0;
    auto loader = Loader();
    loader->Add2Load("Fake:y");
    loader->Add2Load("Fake:z");
    loader->LoadAsync(Done());
    EXPECT_EQ(*calls,
              (std::vector<std::string>{"async:Fake:x", "async:Fake:y", "async:Fake:z", "all", "done"}));
    Settle();
    // Still the same five entries after more frames, so no second completion arrived late.
    EXPECT_EQ(calls->size(), 5u);
}

TEST_F(ResLoaderTest, KindThatCannotStartFailsForTheLoader) {
    FakeRes::Behaviours()["Fake:stuck"].cannotStart = true;
    auto loader = Loader();
    loader->Add2Load("Fake:stuck", Listener("user"));
    loader->LoadAsync(Done());
    // A refusal to start is reported as a failure at once, so the pass ends without a frame being
    // stepped.
    EXPECT_EQ(*calls, (std::vector<std::string>{"user:fail:Fake:stuck", "async:Fake:stuck", "all", "done"}));
}

TEST_F(ResLoaderTest, DependencyCycleIsRefusedInsteadOfRecursing) {
    FakeRes::Behaviours()["Fake:p"].depends = {"Fake:q"};
    FakeRes::Behaviours()["Fake:q"].depends = {"Fake:p"};
    auto loader = Loader();
    // Adding p adds q, which asks for p again. That inner request is refused with the error below,
    // while the outer call still succeeds.
    EXPECT_TRUE(loader->Add2Load("Fake:p"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Res Depend On Itself:Fake:p"));
    loader->LoadAsync(Done());
    Settle();
    // Only the end is fixed here: the loader must complete, whatever the two resources reported
    // before.
    EXPECT_EQ(calls->back(), "done");
}

TEST_F(ResLoaderTest, LoaderGivenBackFromItsOwnListenerStopsCleanly) {
    auto loader = Loader();
    FakeRes::Behaviours()["Fake:a"].frames = 0;
    // The resource ends inside LoadAsync, so the loader is given back while it is still going
    // through its own queue. The test's pointer keeps the object alive until that call returns.
    loader->Add2Load("Fake:a", ResListener([&](bool, IRes*) { loader->Recycle2Cache(); }));
    loader->Add2Load("Fake:b");
    loader->LoadAsync(Done());
    Settle();
    // After the listener gave the loader back, neither the strategy hook for the same resource nor
    // the completion may run.
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(loader->heldCount(), 0u);
}

TEST_F(ResLoaderTest, DumpAllListsActiveLoaders) {
    auto loader = Loader("panel");
    ResLoader::DumpAllResLoaderState();
    // The text is matched with its line breaks. The count of 1 also requires that no loader from
    // an earlier test is still counted as active.
    EXPECT_TRUE(
        log().Contains("## BEGIN DUMP ALL ResLoader State# ActiveCount:1\n    #LoaderName:panel\n## END DUMP "
                       "ALL ResLoader State"));
}
