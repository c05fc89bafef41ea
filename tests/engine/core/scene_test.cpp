/*
 * Covers loading and unloading scenes by name through SceneManager, and the moment at which
 * asynchronous operations complete. SetUp registers two builders, loads Main and steps once, so a
 * test starts with that one scene. Extra holds a Journal component that writes to g_journal, which
 * lets a test check the order in which objects come and go. An asynchronous request does its work
 * in the next Step(), so a handler added to completed right after the request is still in time.
 */
#include "engine/core/scene.h"

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

// Global because the components have no reference to the running test; SetUp empties it so that
// entries from an earlier test do not count.
std::vector<std::string> g_journal;

// Writes down when its object is made and freed.
class Journal : public engine::Component {
  protected:
    void Awake() override { g_journal.push_back("awake " + gameObject()->name()); }
    void OnDestroy() override { g_journal.push_back("destroy " + gameObject()->name()); }
};

class SceneTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_journal.clear();
        SceneManager::RegisterScene("Main", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
        // The builder ignores its Scene argument, yet what it creates belongs to the scene being
        // loaded, as the root names checked in the first test show.
        SceneManager::RegisterScene("Extra", [](engine::Scene&) {
            engine::GameObject::Create("Board")->AddComponent<Journal>();
            engine::GameObject::Create("Camera");
        });
        SceneManager::LoadScene("Main");
        Step();
    }
};

TEST_F(SceneTest, AnAdditiveLoadCompletesAtTheNextFrameBesideTheActiveScene) {
    engine::Scene* main = SceneManager::GetActiveScene();
    std::shared_ptr<engine::AsyncOperation> load =
        SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(load);
    int completions = 0;
    load->completed += [&](engine::AsyncOperation* op) {
        ++completions;
        // The scene is built and its objects awake when the completion is heard.
        EXPECT_EQ(g_journal, (std::vector<std::string>{"awake Board"}));
    };
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(completions, 1);
    engine::Scene* extra = SceneManager::GetSceneByName("Extra");
    ASSERT_NE(extra, nullptr);
    // An additive load leaves the active scene as it was, hence two scenes in the count.
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    std::vector<std::string> roots;
    for (engine::GameObject* root : extra->GetRootGameObjects())
        roots.push_back(root->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"Board", "Camera"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneTest, AnUnloadCompletesOnceTheScenesObjectsAreGone) {
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Step();
    std::shared_ptr<engine::AsyncOperation> unload = SceneManager::UnloadSceneAsync("Extra");
    std::vector<std::string> atCompletion;
    unload->completed += [&](engine::AsyncOperation*) {
        // Copied inside the handler, because a look at the journal after Step() could not tell
        // whether the objects went before or after the completion.
        atCompletion = g_journal;
        EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    };
    EXPECT_NE(SceneManager::GetSceneByName("Extra"), nullptr) << "the unload waits for the next frame";
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(atCompletion, (std::vector<std::string>{"awake Board", "destroy Board"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, LoadsAndUnloadsOfOneFrameTakeEffectInTheOrderAsked) {
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    SceneManager::UnloadSceneAsync("Extra");
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Step();
    // A single Step() works through all three requests, leaving Main and the second Extra.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"awake Board", "destroy Board", "awake Board"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneTest, ALoadAskedForAsAnUnloadCompletesWaitsForTheNextFrame) {
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Step();
    std::shared_ptr<engine::AsyncOperation> reload;
    // The handler writes to reload by reference, so the variable is declared outside and has to
    // live until the unload completes.
    SceneManager::UnloadSceneAsync("Extra")->completed += [&](engine::AsyncOperation*) {
        reload = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    };
    Step();
    ASSERT_TRUE(reload);
    // Putting off a request made while a frame's operations complete means that a handler which
    // asks again each time cannot keep one frame going without end.
    EXPECT_FALSE(reload->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    Step();
    EXPECT_TRUE(reload->isDone());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"awake Board", "destroy Board", "awake Board"}));
}

TEST_F(SceneTest, AnUnknownSceneIsAnErrorAndNoOperation) {
    // The null comes back from the call itself, so a caller must check it before adding a handler
    // to completed. Nothing is queued, and the count is still 1 after a frame.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
