/*
 * Checks the gradient mixing on its own first, then the colour module that loads its list from a
 * JSON file under the application's data path. The module is reached through its singleton and
 * loads on first request, so a test has to put the package in place before it asks for the
 * configuration. The fixture remembers the shipped path and restores it afterwards, which lets one
 * test point the whole application at a folder of its own. A failed load or a bad index is
 * expected to give an error line and the clear colour.
 */
#include "game/shell/modules/color_module.h"

#include <filesystem>
#include <fstream>

#include "engine/io/application.h"
#include "game/shell/modules/color_gradient_helper.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using engine::Color;

namespace {

class ColorModuleTest : public testing_support::WorldTest {
  protected:
    // The shipped package's folder is not part of a world reset: put it back for the next test.
    void TearDown() override {
        // The path goes back before the base class tears the world down, and this also happens
        // when an ASSERT has ended the test early.
        engine::Application::dataPath(shipped_);
        WorldTest::TearDown();
    }
    // A package of our own whose only colour configuration holds `text` (none when empty).
    void UsePackageWith(const std::string& text) {
        std::string package = dataDir() + "/package";
        std::filesystem::create_directories(package + "/Resources");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the data path moves. An older file is not deleted here, which is why the loop that uses
        // this starts with the empty text.
        if (!text.empty()) std::ofstream(package + "/Resources/ColorConfig.json") << text;
        engine::Application::dataPath(package);
    }

  private:
    // Read while the fixture is constructed, before a test body can change the path.
    std::string shipped_ = engine::Application::dataPath();
};

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Three colours make two equal stretches of the range 0 to 1. A percent of 0.75 lies halfway
// through the second one, so it mixes half of the second colour with half of the third, alpha
// included: (1, 0.5, 0, 1) and (0, 1, 1, 0) give (0.5, 0.75, 0.5, 0.5).
TEST(ColorGradient, APercentPicksTheMixOfItsTwoNeighboursAndOneOrMoreTheLastColour) {
    const Color three[] = {{0, 0, 0, 1}, {1, 0.5f, 0, 1}, {0, 1, 1, 0}};
    struct Case {
        float percent;
        Color expected;
    };
    const Case cases[] = {
        {0, three[0]},
        {0.5f, three[1]},
        {1, three[2]},
        {1.5f, three[2]},
        {0.25f, {0.5f, 0.25f, 0, 1}},
        {0.75f, {0.5f, 0.75f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        ExpectColor(ColorGradientHelper::CalcualteColor(three, c.percent), c.expected);
    }
    // A single colour has no neighbour to mix with and is returned as it is; an empty list gives
    // the clear colour.
    const Color one[] = {{0.2f, 0.4f, 0.6f, 1}};
    ExpectColor(ColorGradientHelper::CalcualteColor(one, 0.3f), one[0]);
    ExpectColor(ColorGradientHelper::CalcualteColor({}, 0.3f), Color::clear());
}

TEST_F(ColorModuleTest, TheShippedConfigurationLoadsOnFirstUse) {
    // Nothing has called Init yet: this request alone must bring the file in.
    const Velorn::ColorConfig* config = ColorModule::S()->colorConfig();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->colors.size(), 3u);
    ExpectColor(ColorModule::S()->GetColor(0), config->colors[0]);
    ExpectColor(ColorModule::S()->GetColorByIndex(2), config->colors[2]);
    ColorModule::S()->Init();
    EXPECT_TRUE(log().Contains("Init ColorModule."));
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}

TEST_F(ColorModuleTest, AMissingOrDamagedConfigurationIsAnErrorLineAndColourRequestsStaySafe) {
    for (const char* text : {"", "{\"colors\": [{\"r\": \"red\"}]}", "not json"}) {
        SCOPED_TRACE(text);
        // Each round starts from a reset world, so the module has to load again rather than answer
        // from the round before. The log is cleared last, so that only this round can supply the
        // error line.
        testing_support::ResetEverything();
        UsePackageWith(text);
        log().Clear();
        EXPECT_EQ(ColorModule::S()->colorConfig(), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Color Config."));
        ExpectColor(ColorModule::S()->GetColor(0.5f), Color::clear());
        ExpectColor(ColorModule::S()->GetColorByIndex(0), Color::clear());
    }
}

TEST_F(ColorModuleTest, AnIndexOutsideTheListIsAnErrorLine) {
    // The shipped list holds three colours, so 3 is the first index past the end.
    ExpectColor(ColorModule::S()->GetColorByIndex(3), Color::clear());
    ExpectColor(ColorModule::S()->GetColorByIndex(-1), Color::clear());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No colour at index 3"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No colour at index -1"));
}

}  // namespace
