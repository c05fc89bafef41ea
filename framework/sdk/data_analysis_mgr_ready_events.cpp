// The hub's ready-made events: panel openings and closings, the publisher taxonomy and the numbered
// key behaviours. Each taxonomy event refills the hub's one parameter map; the back ends read it
// during the call and keep no reference.
#include "framework/core/log/log.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/plexa_sdk_mgr.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/appsflyer_client.h"

namespace Velorn {
namespace {

using D = DataAnalysisDefine;

// An enumeration member's name, or its number for a value that names none.
template <class E>
std::string NameText(E value) {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

template <class E>
std::string IntText(E value) {
    return std::to_string(static_cast<int>(value));
}

EventObjectParams PurchaseEntries(const std::string& itemId, const std::string& orderId,
                                  const std::string& usdPrice) {
    return {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}};
}

}  // namespace

void DataAnalysisMgr::SendParams(const std::string& eventID) {
    CustomEventDic(eventID, m_EvtParamDict);
}

void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType eventType) {
    OstrelEvt_PageView(name);
    std::string label = Format("{0}_open", name);
    if (eventType == PanelEventLogType::Single || eventType == PanelEventLogType::Mix)
        CustomEventSingleton(D::SINGLE_PANEL_EVENT, label);
    if (eventType == PanelEventLogType::LifeCircleSingle) CustomEventLifeCircleSingle(label, "");
    if (eventType == PanelEventLogType::Repeat || eventType == PanelEventLogType::Mix)
        CustomEvent(D::PANEL_EVENT, label);
}

void DataAnalysisMgr::LogPanelClose(const std::string& name, PanelEventLogType eventType) {
    std::string label = Format("{0}_close", name);
    if (eventType == PanelEventLogType::Single || eventType == PanelEventLogType::Mix)
        CustomEventSingleton(D::SINGLE_PANEL_EVENT, label);
    if (eventType == PanelEventLogType::LifeCircleSingle) CustomEventLifeCircleSingle(label, "");
    if (eventType == PanelEventLogType::Repeat || eventType == PanelEventLogType::Mix)
        CustomEvent(D::PANEL_EVENT, label);
}

void DataAnalysisMgr::OstrelEvt_Guide(int guideId, const std::string& type) {
    m_EvtParamDict = {{"item_id", guideId}, {"type", type}};
    SendParams(D::W_GUIDE);
}

void DataAnalysisMgr::OstrelEvt_CheckIn(int day, const std::string& scene) {
    m_EvtParamDict = {{"item_id", day}, {"source", scene}};
    SendParams(D::W_CHECK_IN);
}

void DataAnalysisMgr::OstrelEvt_SignUp(const std::string& type, OstrelEvtDefine::CommonResultType result,
                                       const std::string& description) {
    m_EvtParamDict = {{"type", type}, {"result", IntText(result)}, {"description", description}};
    SendParams(D::W_SIGNUP);
}

void DataAnalysisMgr::OstrelEvt_CoinAquired(const std::string& type, double value,
                                            const std::string& source) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}, {"source", source}};
    SendParams(D::W_COIN_ACQUIRED);
}

void DataAnalysisMgr::OstrelEvt_CoinUsed(const std::string& type, double value) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}};
    SendParams(D::W_COIN_USED);
}

void DataAnalysisMgr::OstrelEvt_LevelUp(int value, const std::string& source) {
    m_EvtParamDict = {{"item_id", std::to_string(value)}, {"source", source}};
    SendParams(D::W_LEVEL_UP);
}

void DataAnalysisMgr::OstrelEvt_ToolAcquire(const std::string& type, const std::string& value,
                                            const std::string& source) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}, {"source", source}};
    SendParams(D::W_TOOL_ACQUIRED);
}

void DataAnalysisMgr::OstrelEvt_ToolUpdate(const std::string& type, const std::string& value) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}};
    SendParams(D::W_TOOL_UPDATE);
}

void DataAnalysisMgr::OstrelEvt_ToolUse(const std::string& type, const std::string& value) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}};
    SendParams(D::W_TOOL_USED);
}

void DataAnalysisMgr::OstrelEvt_ToolSold(const std::string& type, const std::string& value) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}};
    SendParams(D::W_TOOL_SOLD);
}

void DataAnalysisMgr::OstrelEvt_FinishGameMatch() {
    CustomEvent(D::W_GAME_MATCH, {});
}

void DataAnalysisMgr::OstrelEvt_StartPlay(const std::string& stageId) {
    m_EvtParamDict = {{"item_id", stageId}};
    SendParams(D::W_START_PLAY);
}

void DataAnalysisMgr::OstrelEvt_EndPlay(const std::string& stageId, OstrelEvtDefine::GameResultType result,
                                        int time) {
    m_EvtParamDict = {{"item_id", stageId}, {"result", NameText(result)}, {"time", time}};
    SendParams(D::W_END_PLAY);
}

void DataAnalysisMgr::OstrelEvt_Task(int taskId, OstrelEvtDefine::GameResultType result,
                                     const std::string& des) {
    m_EvtParamDict = {
        {"item_id", std::to_string(taskId)}, {"result", NameText(result)}, {"description", des}};
    SendParams(D::W_TASK);
}

void DataAnalysisMgr::OstrelEvt_ADRewardSceneShow(const std::string& scene) {
    m_EvtParamDict = {{"item_id", scene}};
    SendParams(D::W_ADSCENE_SHOW);
}

void DataAnalysisMgr::OstrelEvt_ADRewardRequest(const std::string& clickDesc) {
    m_EvtParamDict = {{"item_id", clickDesc}};
    SendParams(D::w_ADREWARD_CLICK);
}

void DataAnalysisMgr::OstrelEvt_PageView(const std::string& pageId) {
    m_EvtParamDict = {{"page", pageId}};
    SendParams(D::W_PAGE_VIEW);
}

void DataAnalysisMgr::OstrelEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                              OstrelEvtDefine::PageClickType clickType,
                                              const std::string& target, const std::string& source) {
    m_EvtParamDict = {{"page", pageId},
                      {"description", description},
                      {"type", NameText(clickType)},
                      {"target", target},
                      {"source", source}};
    SendParams(D::W_PAGE_CLICK);
}

void DataAnalysisMgr::OstrelEvt_UserLogin(const std::string& userId, const std::string& type,
                                          OstrelEvtDefine::CommonResultType resultType,
                                          const std::string& des) {
    if (!SDKConfig::S()->dataAnalysisConfig.plexasdkConfig.enableAF)
        platform::AppsFlyerClient::setCustomerUserId(userId);
    PlexaSDKMgr::S()->SetUserAppId(userId);
    m_EvtParamDict = {{"type", type}, {"description", des}, {"result", IntText(resultType)}};
    SendParams(D::W_LOG_IN);
}

void DataAnalysisMgr::OstrelEvt_UserLogout(const std::string& userId) {
    m_EvtParamDict = {{"item_id", userId}};
    CustomEvent(D::W_LOGOUT, m_EvtParamDict);
}

void DataAnalysisMgr::OstrelEvt_OpenShare() {
    CustomEvent(D::W_SHARE_OPEN, {});
}

void DataAnalysisMgr::OstrelEvt_StartShare() {
    CustomEvent(D::W_SHARE_START, {});
}

void DataAnalysisMgr::OstrelEvt_WithdrawSuccess(const std::string& withdrawId, double value) {
    m_EvtParamDict = {{"item_id", withdrawId}, {"value", ToText(value, "G15")}};
    SendParams(D::W_WITHDRAW);
}

void DataAnalysisMgr::OstrelEvt_WithdrawFail(const std::string& withdrawId, const std::string& type,
                                             const std::string& desc) {
    m_EvtParamDict = {{"item_id", withdrawId}, {"type", type}, {"description", desc}};
    SendParams(D::W_WITHDRAW_FAIL);
}

void DataAnalysisMgr::OstrelEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId,
                                                const std::string& usdPrice) {
    m_EvtParamDict = PurchaseEntries(itemId, orderId, usdPrice);
    SendParams(D::W_PURCHASE_REQUEST);
}

void DataAnalysisMgr::OstrelEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId,
                                                const std::string& usdPrice) {
    m_EvtParamDict = PurchaseEntries(itemId, orderId, usdPrice);
    SendParams(D::W_PURCHASE_SUCCESS);
}

void DataAnalysisMgr::OstrelEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId,
                                               const std::string& usdPrice) {
    m_EvtParamDict = PurchaseEntries(itemId, orderId, usdPrice);
    SendParams(D::W_PURCHASE_CANCEL);
}

void DataAnalysisMgr::OstrelEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId,
                                               const std::string& usdPrice, const std::string& desc) {
    m_EvtParamDict = PurchaseEntries(itemId, orderId, usdPrice);
    m_EvtParamDict.emplace_back("description", desc);
    SendParams(D::W_PURCHASE_FAILED);
}

void DataAnalysisMgr::OstrelEvt_FirstGetCoin() {
    CustomEvent(D::W_FIRST_GET_COINS, {});
}

void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const std::any& label) {
    if (keyIndex == 3) {
        Log::e("关键事件3不允许上报，已被后台占用");
        return;
    }
    if (keyIndex < 1 || keyIndex > 11) {
        Log::e("index错误，找不到对应的关键事件");
        return;
    }
    CustomEvent("w_key_behavior" + std::to_string(keyIndex), label);
}

}  // namespace Velorn
