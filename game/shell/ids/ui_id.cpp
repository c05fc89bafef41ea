/*
 * Lists the panel identifiers with their names for code that must go from one to the other, and
 * hands the list out through a single overload chosen by enumeration type.
 */
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {
namespace {

// Written by hand beside the enumeration, so a panel added there needs its row here too, in
// ascending place.
constexpr Velorn::EnumMember kMembers[] = {
    {0, "LogPanel"},
    {1, "LogoPanel"},
    {2, "TopPanel"},
    {3, "MainGamePanel"},
    {4, "UIParticalPanel"},
    {5, "SettingPanel"},
    {6, "GuideWordsPanel"},
    {7, "UIClipPanel"},
    {8, "SkipGuidePanel"},
    {9, "ToastPanel"},
    {10, "GetTipPanel"},
    {11, "GetRewardPanel"},
    {12, "GetMoreStarPanel"},
    {13, "TimeUpPanel"},
    {14, "MyFloatMessagePanel"},
    {15, "LevelSuccessPanel"},
    {16, "PlayingPanel"},
    {17, "MainMenuPanel"},
    {18, "FaildPanel"},
    {19, "PausePanel"},
    {20, "SuccessPanel"},
    {21, "LevelPanelABTest"},
    {22, "LevelPanelNormal"},
    {23, "SmallGamePanel"},
    {24, "CreditMixAdDisplayPanel"},
    {25, "LogoutPanel"},
    {26, "LogoutConfirmPanel"},
    {27, "GetBackgroundPanel"},
    {28, "PrivacyAgreementPanel"},
    {29, "HealthGameTipPanel"},
    {30, "ReviewPanel"},
    {31, "InterAdFakeLoadPanel"},
    {32, "CheatPlayVideoPanel"},
    {33, "CheckNetWorkPanel"},
    {34, "ClaimPanel"},
    {35, "LosePanel"},
    {36, "SandglassPanel"},
    {37, "TreasureChestPanel"},
    {38, "GameEndPanel"},
    {39, "PopStorePanel"},
    {40, "CheatingPanel"},
};

}  // namespace

// Takes a UIID for overload choice alone. The returned view stays valid for the whole run.
std::span<const Velorn::EnumMember> EnumMembers(UIID) {
    return kMembers;
}

}  // namespace Halvane::Game
