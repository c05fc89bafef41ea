// UIID: the game's panel identifiers, one byte each; they share one integer space with the
// framework's EngineUI (from 100000) and SDKUI (from 200000). Not every member is registered: the
// registration table (UIDataModule) names those that are.
#pragma once
#include <cstdint>
#include <span>

#include "framework/tables/td_const_table.h"

namespace Halvane::Game {

enum class UIID : uint8_t {
    LogPanel = 0,
    LogoPanel = 1,
    TopPanel = 2,
    MainGamePanel = 3,
    UIParticalPanel = 4,
    SettingPanel = 5,
    GuideWordsPanel = 6,
    UIClipPanel = 7,
    SkipGuidePanel = 8,
    ToastPanel = 9,
    GetTipPanel = 10,
    GetRewardPanel = 11,
    GetMoreStarPanel = 12,
    TimeUpPanel = 13,
    MyFloatMessagePanel = 14,
    LevelSuccessPanel = 15,
    PlayingPanel = 16,
    MainMenuPanel = 17,
    FaildPanel = 18,
    PausePanel = 19,
    SuccessPanel = 20,
    LevelPanelABTest = 21,
    LevelPanelNormal = 22,
    SmallGamePanel = 23,
    CreditMixAdDisplayPanel = 24,
    LogoutPanel = 25,
    LogoutConfirmPanel = 26,
    GetBackgroundPanel = 27,
    PrivacyAgreementPanel = 28,
    HealthGameTipPanel = 29,
    ReviewPanel = 30,
    InterAdFakeLoadPanel = 31,
    CheatPlayVideoPanel = 32,
    CheckNetWorkPanel = 33,
    ClaimPanel = 34,
    LosePanel = 35,
    SandglassPanel = 36,
    TreasureChestPanel = 37,
    GameEndPanel = 38,
    PopStorePanel = 39,
    CheatingPanel = 40,
};

// Every member with its value, in ascending order.
std::span<const Velorn::EnumMember> EnumMembers(UIID);

}  // namespace Halvane::Game
