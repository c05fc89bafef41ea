/*
 * Tests the static table that leads from a UI id or a short panel name to one registered entry.
 * The cases register panels or pages, read the UIData back with Get and check its names, load path
 * and cache count, or the warning a refused registration leaves. PREFIX_PATH is static, so a case
 * that checks fullPath sets it first. The AB mode is static too, and the last case shows that
 * ResetEverything turns it off.
 */
#include "framework/ui/ui_data_table.h"

#include "engine/assets/resources.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/res_state.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

class UIDataTableTest : public testing_support::WorldTest {};

}  // namespace

// The id decides before anything of the second entry is stored: its short name "Second" stays
// unknown as well, so a refused registration leaves no half entry behind.
TEST_F(UIDataTableTest, ASecondRegistrationOfAnIdKeepsTheFirstAndWarnsOnce) {
    UIDataTable::AddPanelData(5, nullptr, "GamePanels/First/First", true, 0);
    UIDataTable::AddPanelData(5, nullptr, "GamePanels/Second/Second", false, 2);
    ASSERT_NE(UIDataTable::Get(5), nullptr);
    EXPECT_EQ(UIDataTable::Get(5)->name(), "GamePanels/First/First");
    EXPECT_EQ(UIDataTable::Get("Second"), nullptr);
    // Comparing the whole list proves that there was exactly one warning.
    EXPECT_EQ(log().Messages(engine::LogType::Warning), std::vector<std::string>{"Already Add UIData:5"});
}

// The short name is the part after the last slash, so two different paths under two different ids
// still clash on "TopPanel". The warning names the refused id 8, not the id 7 that holds the name.
TEST_F(UIDataTableTest, ATakenShortNameIsRefusedAndTheFirstEntryStays) {
    UIDataTable::AddPanelData(7, nullptr, "GamePanels/TopPanel/TopPanel", true, 1);
    UIDataTable::AddPanelData(8, nullptr, "Other/TopPanel", true, 0);
    EXPECT_EQ(UIDataTable::Get(8), nullptr);
    EXPECT_EQ(UIDataTable::PanelName2UIID("TopPanel"), 7);
    EXPECT_EQ(UIDataTable::Get("TopPanel")->name(), "GamePanels/TopPanel/TopPanel");
    EXPECT_EQ(log().Messages(engine::LogType::Warning), std::vector<std::string>{"Already Add UIData:8"});
}

TEST_F(UIDataTableTest, NamesFollowTheModeTheyWereRegisteredIn) {
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    // In AB mode the folder and the ".prefab" extension are dropped and the bare name is also the
    // full path. Otherwise the name keeps its folders and the full path is that name put in place
    // of {0} in PREFIX_PATH.
    struct Case {
        bool abMode;
        const char* registered;
        const char* name;
        const char* fullPath;
        const char* shortName;
    };
    const Case cases[] = {
        {true, "Common/FloatMessagePanel1", "FloatMessagePanel1", "FloatMessagePanel1", "FloatMessagePanel1"},
        {true, "Common/MsgBoxPanel.prefab", "MsgBoxPanel", "MsgBoxPanel", "MsgBoxPanel"},
        {false, "GamePanels/TopPanel/TopPanel", "GamePanels/TopPanel/TopPanel",
         "Resources/UI/Panels/GamePanels/TopPanel/TopPanel", "TopPanel"},
        {false, "LogoPanel", "LogoPanel", "Resources/UI/Panels/LogoPanel", "LogoPanel"},
    };
    // The rows get the ids 101 to 104. Their short names must differ, or a later row would be
    // refused.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered);
        UIDataTable::SetABMode(c.abMode);
        UIDataTable::AddPanelData(++id, nullptr, c.registered, true, 0);
        UIData* data = UIDataTable::Get(id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->name(), c.name);
        EXPECT_EQ(data->fullPath(), c.fullPath);
        EXPECT_EQ(data->shortName(), c.shortName);
        EXPECT_EQ(data->isABMode(), c.abMode);
        EXPECT_EQ(UIDataTable::PanelName2UIID(c.shortName), id);
    }
    EXPECT_EQ(UIDataTable::PanelName2UIID("NotRegistered"), -1);
    // The MsgBoxPanel row was registered under id 102, and sharing the name does not make it
    // reachable by the engine's own id.
    EXPECT_EQ(UIDataTable::Get(EngineUI::MsgBoxPanel), nullptr);
}

TEST_F(UIDataTableTest, ABareNameNoPackageListsLoadsTheTemplateBuiltInAtItsLooseFilePath) {
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    // The template key has no leading "Resources/", although the fullPath expected below does.
    engine::Resources::RegisterTemplate("UI/Panels/Common/MaskPanel", [](engine::GameObject*) {});
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel", true, 1);
    UIData* mask = UIDataTable::Get(EngineUI::MaskPanel);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isABMode());
    EXPECT_EQ(mask->name(), "MaskPanel");
    EXPECT_EQ(mask->registeredPath(), "Common/MaskPanel");
    EXPECT_EQ(mask->fullPath(), "Resources/UI/Panels/Common/MaskPanel");
    EXPECT_EQ(UIDataTable::Get(EngineUI::MsgBoxPanel)->fullPath(), "MsgBoxPanel")
        << "without a built-in template the bare name goes to the asset-bundle table as before";

    // Once a package lists the panel, the package's copy is the one loaded.
    AssetDataPackage* package = nullptr;
    int unit = AssetDataTable::S()->AddAssetBundleName("ui/common", std::nullopt, "", 0, 0, &package);
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(
        AssetDataTable::S()->AddAssetData(package->key(), AssetData("MaskPanel", eResType::kABAsset, unit)));
    AssetDataTable::S()->SwitchLanguage("en");
    // The entry is the one fetched before the package existed, so the path is not fixed at
    // registration or at the first read.
    EXPECT_EQ(mask->fullPath(), "MaskPanel");
}

TEST_F(UIDataTableTest, PagesAreNeitherSingletonsNorCachedAndUseTheirOwnPrefix) {
    PanelData::PREFIX_PATH = "Panels/{0}";
    PageData::PREFIX_PATH = "Pages/{0}";
    UIDataTable::AddPageData(30, nullptr, "Shop/ShopPage");
    UIDataTable::AddPanelData(31, nullptr, "Shop/ShopPanel", true, 1);
    UIData* page = UIDataTable::Get(30);
    EXPECT_FALSE(page->isSingleton());
    // A page is registered without a cache count and reports -1, while a panel reports the count
    // it was given.
    EXPECT_EQ(page->cacheCount(), -1);
    EXPECT_EQ(page->fullPath(), "Pages/Shop/ShopPage");
    EXPECT_EQ(UIDataTable::Get(31)->fullPath(), "Panels/Shop/ShopPanel");
}

TEST_F(UIDataTableTest, TheShortCacheCountAddsToTheRegisteredCount) {
    UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    // The literal 100008 is the value of EngineUI::MaskPanel, which pins that id.
    UIData* data = UIDataTable::Get(100008);
    ASSERT_NE(data, nullptr);
    data->shortCacheCount(2);
    EXPECT_EQ(data->cacheCount(), 3);
    // A new short count replaces the last one instead of adding to it: 1 + (-1) = 0, where adding
    // up would give 1 + 2 - 1 = 2.
    data->shortCacheCount(-1);
    EXPECT_EQ(data->cacheCount(), 0);
}

TEST_F(UIDataTableTest, ANullEntryIsIgnoredAndAFreshWorldStartsEmpty) {
    UIDataTable::Add(nullptr);
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(1, nullptr, "A", true, 0);
    testing_support::ResetEverything();
    EXPECT_EQ(UIDataTable::Get(1), nullptr);
    EXPECT_FALSE(UIDataTable::s_IsABMode);
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());
}
