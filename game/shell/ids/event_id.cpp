/*
 * Pairs each event number with its name, so that code holding only an EventID can get the text and
 * code walking the list can match a name to its number. Both functions at the end read the one
 * constant table, which nothing changes at run time.
 */
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

// The rows repeat the enumeration by hand, from 0 to 56 in ascending order with no gap. A new
// event needs a row here as well as its entry in the header.
constexpr Velorn::EnumMember kMembers[] = {
    {0, "OnLanguageTableSwitchFinish"},
    {1, "OnAddCoinNum"},
    {2, "OnAddDiamondNum"},
    {3, "OnUpdateLoadProgress"},
    {4, "OnShowPopAdUI"},
    {5, "OnStartAdEffect"},
    {6, "OnEndAdEffect"},
    {7, "OnLevelPassed"},
    {8, "OnTimeRefresh"},
    {9, "OnGuidePanelOpen"},
    {10, "GuideDelayStart"},
    {11, "GuideEventTrigger"},
    {12, "OnAddTipCount"},
    {13, "OnAddStarCount"},
    {14, "OnWatchAd"},
    {15, "RestartSmallGame"},
    {16, "RestartLoveBall"},
    {17, "OnCollectedTarget"},
    {18, "OnTimeOut"},
    {19, "OnGameSuccess"},
    {20, "OnGameStart"},
    {21, "OnTipCountChange"},
    {22, "OnUserClickAnswerBtn"},
    {23, "OnGuideClickAnswerItemHiddle"},
    {24, "OnClickClock"},
    {25, "OnClickNumberBtn"},
    {26, "OnMoveItemSuccess"},
    {27, "OnPassSmallGame"},
    {28, "OnDeleteMessageItem"},
    {29, "OnUpdateSmallGameTitleName"},
    {30, "OnShowFloatMessage"},
    {31, "OnLoadABTestDataFinished"},
    {32, "OnUpdateSmallGameData"},
    {33, "OnSmallGameTipShowFinished"},
    {34, "NextHandGuide"},
    {35, "OnLoginWeChatSuccess"},
    {36, "ABTestInterADRewardvideoAndoidMgr"},
    {37, "OnLoadSplashADMgrFinished"},
    {38, "OnChangeSmallGameBtnState"},
    {39, "OnLosePanelClick"},
    {40, "OnMainPanelClick"},
    {41, "OnEliminateBlocks"},
    {42, "OnGameFailure"},
    {43, "OnPuzzleDown"},
    {44, "OnHidePuzzle"},
    {45, "OnChangeTreasure"},
    {46, "CollectTreasure"},
    {47, "OnGameRestart"},
    {48, "OnReduceTimeCountDown"},
    {49, "OnGuidPuss"},
    {50, "OnMapSettings"},
    {51, "OnPopUsedStart"},
    {52, "OnPopUsedOver"},
    {53, "OnPopChange"},
    {54, "OnChestGetSuccess"},
    {55, "OnGameStateChange"},
    {56, "OnWoodGameStart"},
};

}  // namespace

// The cast gives the number looked up in the table: EventID::OnTimeOut becomes 18, whose row holds
// "OnTimeOut".
std::string_view EnumName(EventID id) {
    return Velorn::DenseEnumName(kMembers, static_cast<int>(id));
}

// The unnamed argument only picks this overload by its type; its value is not read. The span views
// static storage, so it may be kept.
std::span<const Velorn::EnumMember> EnumMembers(EventID) {
    return kMembers;
}

}  // namespace Halvane::Game
