#include <cstdlib>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/time/timer.h"
#include "support/world_fixture.h"

namespace {

// A canvas with a graphic and the framework's timer: objects that point into other process-wide
// tables (graphic registries, singletons) when the process ends.
void BuildAWorld() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::CreateWith<engine::RectTransform>("Image", root)->AddComponent<engine::Image>();
    Velorn::Timer::S()->Post2Scale(Velorn::Run<int>([](int) {}), 1.0f);
    engine::Engine::Step();
}

}  // namespace

using WorldTeardownDeathTest = testing_support::WorldTest;

TEST_F(WorldTeardownDeathTest, AProcessEndingWithAWorldStillBuiltExitsCleanly) {
    // The static destructors run in the child at exit, whatever order they come in.
    EXPECT_EXIT(
        {
            BuildAWorld();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
