// The game's event keys for the one global event system, 0 to 56, beside the framework's keys (from
// 1000000) and the SDK services' keys (from 2000000). Payloads are read by position.
#pragma once
#include <span>
#include <string_view>

#include "framework/tables/td_const_table.h"

namespace Halvane::Game {

enum class EventID : int {
    OnLanguageTableSwitchFinish = 0,
    OnAddCoinNum = 1,
    OnAddDiamondNum = 2,
    OnUpdateLoadProgress = 3,
    OnShowPopAdUI = 4,
    OnStartAdEffect = 5,
    OnEndAdEffect = 6,
    OnLevelPassed = 7,
    OnTimeRefresh = 8,
    OnGuidePanelOpen = 9,
    GuideDelayStart = 10,
    GuideEventTrigger = 11,
    OnAddTipCount = 12,
    OnAddStarCount = 13,
    OnWatchAd = 14,
    RestartSmallGame = 15,
    RestartLoveBall = 16,
    OnCollectedTarget = 17,
    OnTimeOut = 18,
    OnGameSuccess = 19,
    OnGameStart = 20,
    OnTipCountChange = 21,
    OnUserClickAnswerBtn = 22,
    OnGuideClickAnswerItemHiddle = 23,
    OnClickClock = 24,
    OnClickNumberBtn = 25,
    OnMoveItemSuccess = 26,
    OnPassSmallGame = 27,
    OnDeleteMessageItem = 28,
    OnUpdateSmallGameTitleName = 29,
    OnShowFloatMessage = 30,
    OnLoadABTestDataFinished = 31,
    OnUpdateSmallGameData = 32,
    OnSmallGameTipShowFinished = 33,
    NextHandGuide = 34,
    OnLoginWeChatSuccess = 35,
    ABTestInterADRewardvideoAndoidMgr = 36,
    OnLoadSplashADMgrFinished = 37,
    OnChangeSmallGameBtnState = 38,
    OnLosePanelClick = 39,
    OnMainPanelClick = 40,
    OnEliminateBlocks = 41,
    OnGameFailure = 42,
    OnPuzzleDown = 43,
    OnHidePuzzle = 44,
    OnChangeTreasure = 45,
    CollectTreasure = 46,
    OnGameRestart = 47,
    OnReduceTimeCountDown = 48,
    OnGuidPuss = 49,
    OnMapSettings = 50,
    OnPopUsedStart = 51,
    OnPopUsedOver = 52,
    OnPopChange = 53,
    OnChestGetSuccess = 54,
    OnGameStateChange = 55,
    OnWoodGameStart = 56,
};

// The member's name; "" for a value outside the list.
std::string_view EnumName(EventID id);
// Every member with its value, in ascending order.
std::span<const Velorn::EnumMember> EnumMembers(EventID);

}  // namespace Halvane::Game
