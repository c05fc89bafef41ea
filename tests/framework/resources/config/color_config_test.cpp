// The colour list asset that the game's colour module loads by name.
#include <gtest/gtest.h>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "framework/resources/config/color_config.h"
#include "framework/tables/config_asset_loader.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

// Loading by name goes through the engine's resources, so that test runs in the world fixture; the
// parsing test works on plain strings and needs none.
class ColorConfigAssetTest : public testing_support::WorldTest {};

TEST(ColorConfigTest, TheColourListReadsItsChannelsAndRefusesDamagedText) {
    auto config =
        ColorConfig::FromJson(R"({"colors": [{"r": 1, "g": 0.5, "b": 0.25, "a": 0.75}, {"g": 1}]})");
    // The second entry names nothing but g, so it has to come out as (0, 1, 0, 1): a missing
    // colour channel reads as 0, a missing alpha as 1.
    ASSERT_EQ(config->colors.size(), 2u);
    EXPECT_EQ(config->colors[0], Color(1, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(config->colors[1], Color(0, 1, 0, 1)) << "alpha defaults to opaque";
    EXPECT_TRUE(ColorConfig::FromJson("{}")->colors.empty());
    // From the outside in: a top level that is a list, a number for the list, a number for an
    // entry, text for a channel, and an object never closed.
    for (const char* bad :
         {"[1]", R"({"colors": 3})", R"({"colors": [5]})", R"({"colors": [{"r": "x"}]})", "{"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(ColorConfig::FromJson(bad));
    }
}

TEST_F(ColorConfigAssetTest, TheColourListLoadsAsAConfigurationAsset) {
    Resources::RegisterAsset("ColorConfig",
                             std::make_shared<TextAsset>("ColorConfig", R"({"colors": [{"b": 1}]})"));
    auto config = LoadConfigAsset<ColorConfig>("ColorModule", "Resources/ColorConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->colors, std::vector<Color>{Color(0, 0, 1, 1)});
    EXPECT_EQ(config->name(), "ColorConfig");
}

}  // namespace
