// The wooden-block tutorial's last lessons, on the chest and on the hourglass, played through the
// whole program: each lesson lifts what it talks about above its dark mask, so the screen picture
// shows a chest in the first and an hourglass in the second; and the tutorial's progress is no
// error in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/file_io.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/wood_game_scene.h"
#include "support/script_run.h"
#include "support/world_fixture.h"

namespace {

constexpr int kLessonStep = 4;

// A player who has placed the tutorial's pieces and is at the lessons, in the mode.
class LessonStart : public engine::Component {
  protected:
    void Start() override {
        Halvane::Game::GameDataMgr::S()->Init();
        Halvane::Game::GameDataMgr::S()->GetPlayerInfoData()->guidNum = kLessonStep;
        engine::SceneManager::LoadScene(Halvane::Game::WoodGameSceneName(), engine::LoadSceneMode::Additive);
    }
};

app::StartContent LessonContent() {
    return {[] {
                Halvane::Game::RegisterWoodGameScene();
                engine::SceneManager::RegisterScene("LessonStart", [](engine::Scene&) {
                    engine::GameObject::Create("LessonStart")->AddComponent<LessonStart>();
                });
            },
            "LessonStart"};
}

class WoodLessonsConsoleTest : public testing_support::WorldTest {
  protected:
    testing_support::ProgramRun Run(const std::string& script) {
        testing_support::ResetEverything();
        testing_support::ProgramRun run = testing_support::RunProgramScript(
            LessonContent(), dataDir(), script, {"--screenshot-dir", shots()});
        EXPECT_EQ(run.status, 0) << run.err;
        return run;
    }
    std::string shots() const { return dataDir() + "/shots"; }
    // The colour of the picture at a point of the design screen (0 0 at its bottom left).
    std::optional<engine::Color32> PixelAt(const std::string& shot, int x, int y) const {
        const std::optional<std::string> bytes = engine::FileIo::ReadAll(shots() + "/" + shot);
        if (!bytes) return std::nullopt;
        auto picture = engine::Texture::Decode(shot, *bytes);
        if (!picture) return std::nullopt;
        return picture->GetPixel32(x, picture->height() - y);
    }
};

// Where the HUD draws the chest's picture (beside its countdown) and the hourglass's sand (at the
// left end of its bar), in design pixels.
constexpr int kChestX = 529, kChestY = 1127;
constexpr int kSandX = 41, kSandY = 1145;

bool Wooden(engine::Color32 c) {
    return c.r > 110 && c.r > c.g && c.g > c.b;
}
bool Sandy(engine::Color32 c) {
    return c.r > 200 && c.g > 170 && c.b < c.g;
}

TEST_F(WoodLessonsConsoleTest, EachLessonShowsWhatItTalksAboutAboveTheMask) {
    // The first picture after the start is the chest's lesson; a tap anywhere turns it into the
    // hourglass's, a second one ends the lessons.
    const testing_support::ProgramRun run = Run("wait 0.5\ntap-at 375 200\nwait 0.5\ntap-at 375 200\n");
    const std::optional<engine::Color32> chest = PixelAt("0001-wait-0.5.png", kChestX, kChestY);
    const std::optional<engine::Color32> sandUnderMask = PixelAt("0001-wait-0.5.png", kSandX, kSandY);
    const std::optional<engine::Color32> sand = PixelAt("0003-wait-0.5.png", kSandX, kSandY);
    ASSERT_TRUE(chest && sandUnderMask && sand) << run.out;
    EXPECT_TRUE(Wooden(*chest)) << "a wooden chest beside the countdown: " << int(chest->r) << " "
                                << int(chest->g) << " " << int(chest->b);
    EXPECT_FALSE(Sandy(*sandUnderMask)) << "the hourglass waits under the mask for its lesson";
    EXPECT_TRUE(Sandy(*sand)) << "the hourglass's sand: " << int(sand->r) << " " << int(sand->g) << " "
                              << int(sand->b);

    // The lessons' end moves the tutorial on: a note, not an error.
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Wooden-block tutorial: now at step 5"));
    const std::vector<std::string> errors = log().Messages(engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "5"), 0);
}

}  // namespace
