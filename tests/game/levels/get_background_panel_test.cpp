/*
 * Opens the background offer with a number and callbacks, presses its buttons and checks what
 * follows in the panel, the player record, the log and the next chat. Open runs a frame before it
 * looks the panel up, and its callback writes the count and the open state that the tests read.
 * The last two tests go to the data asset itself: its pictures by number, and a text that can't be
 * parsed.
 */
#include "game/levels/get_background_panel.h"

#include "chat_level_fixture.h"
#include "engine/assets/resources.h"
#include "game/levels/background_data.h"
#include "game/shell/ids/ui_id.h"

using namespace Halvane::Game;

namespace {

class GetBackgroundPanelTest : public testing_support::ChatLevelTest {
  protected:
    // The arguments are the offered number, a callback for the taken offer and an empty second
    // callback, in that order. The result is null when the panel is not open or has another type.
    GetBackgroundPanel* Open(int number) {
        Velorn::UIMgr::S()->OpenTopPanel(UIID::GetBackgroundPanel, nullptr,
                                         engine::ObjectArray{number, Velorn::Run<>([this] {
                                                                 takenWhileOpen =
                                                                     IsOpen(UIID::GetBackgroundPanel);
                                                                 ++taken;
                                                             }),
                                                             Velorn::Run<>()});
        Step();
        return dynamic_cast<GetBackgroundPanel*>(Velorn::UIMgr::S()->FindPanel(UIID::GetBackgroundPanel));
    }
    int taken = 0;
    // Starts true, so a later false proves both that the callback ran and that the panel was no
    // longer found at that moment.
    bool takenWhileOpen = true;
};

TEST_F(GetBackgroundPanelTest, TheOfferShowsThePreviewOfItsNumberAndTheDeclineOnlyAfterThreeSeconds) {
    GetBackgroundPanel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    // Offers count from 1 and the lists from 0: offer 2 shows icon 1.
    EXPECT_EQ(panel->m_BackGroudImg->sprite, BackgroundData::Load()->m_BackGroundIcons[1]);
    EXPECT_FALSE(panel->m_BackBtn->gameObject()->activeSelf());
    StepSeconds(2.9f);
    EXPECT_FALSE(panel->m_BackBtn->gameObject()->activeSelf());
    // 2.9 + 0.2 = 3.1 s puts the second look just past the three seconds.
    StepSeconds(0.2f);
    EXPECT_TRUE(panel->m_BackBtn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->m_Panel->localScale().x, 1);
    EXPECT_FLOAT_EQ(panel->m_Mask->color.a, 0.5f);
    panel->m_BackBtn->Press();
    Step();
    EXPECT_FALSE(IsOpen(UIID::GetBackgroundPanel));
    EXPECT_EQ(Record().m_CurrentBackground, 0);
    EXPECT_EQ(taken, 0);
}

TEST_F(GetBackgroundPanelTest, WithoutAVideoTheBackgroundIsNotTaken) {
    Open(2)->m_ContinueBtn->Press();
    Step();
    EXPECT_TRUE(IsOpen(UIID::GetBackgroundPanel));
    EXPECT_EQ(Record().m_CurrentBackground, 0);
}

TEST_F(GetBackgroundPanelTest, WithTheCheatFlagTheBackgroundIsTakenAndShowsFromTheNextChatOn) {
    UseLevels(Story(1));
    Cheat(true);
    Open(2)->m_ContinueBtn->Press();
    // No frame runs between the press and these checks: with the flag, the record and the callback
    // change within the press itself.
    EXPECT_EQ(Record().m_CurrentBackground, 2);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(takenWhileOpen) << "the callback runs after the panel closed";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "观看激励视频成功"));
    EXPECT_EQ(OpenChat()->m_BackgroundImg->sprite, BackgroundData::Load()->m_BackGroundImgs[1]);
}

TEST_F(GetBackgroundPanelTest, TheShippedAssetHasAPictureAndAPreviewForEveryOffer) {
    std::shared_ptr<BackgroundData> data = BackgroundData::Load();
    ASSERT_FALSE(data->m_BackGroundFindNums.empty());
    EXPECT_EQ(data->m_BackGroundImgs.size(), data->m_BackGroundIcons.size());
    for (const BackGroundFindData& offer : data->m_BackGroundFindNums) {
        SCOPED_TRACE(offer.backgroundImgNum);
        EXPECT_NE(BackgroundData::Numbered(data->m_BackGroundImgs, offer.backgroundImgNum), nullptr);
        EXPECT_NE(BackgroundData::Numbered(data->m_BackGroundIcons, offer.backgroundImgNum), nullptr);
    }
    // Numbers outside the list give null instead of a neighbour's picture; 0 lies just below the
    // first valid number.
    EXPECT_EQ(BackgroundData::Numbered(data->m_BackGroundImgs, 0), nullptr);
    EXPECT_EQ(BackgroundData::Numbered(data->m_BackGroundImgs, 99), nullptr);
}

TEST_F(GetBackgroundPanelTest, ADamagedAssetIsAnErrorLineAndAnEmptyAsset) {
    // The object inside the array has no closing brace, so the text is not valid JSON; it is
    // registered under the path that Load reads.
    engine::Resources::RegisterAsset(
        BackgroundData::AssetPath,
        std::make_shared<engine::TextAsset>("BackgroundData", "{\"m_BackGroundFindNums\": [{]"));
    std::shared_ptr<BackgroundData> data = BackgroundData::Load();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->m_BackGroundImgs.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Damaged data asset Data/BackgroundData"));
}

}  // namespace
