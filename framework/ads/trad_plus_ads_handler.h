// TradPlusAdsHandler: what adapter B's four format handlers share: the placement's unit, the click
// flag, the unit filter, and the steps each notice of mediation client B takes (log, analytics, the
// bidding groups, the revenue record). Made once by the adapter for a placement and kept while its
// unit stays the same; the notices reach it on the main thread, in arrival order, as long as it lives.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "framework/ads/platform_ads_handler.h"
#include "framework/ads/trad_plus_ad_info.h"
#include "framework/sdk/i_data_analysis_adapter.h"
#include "platform/ads/mediation_client_b.h"

namespace Velorn {

class TradPlusAdsHandler : public PlatformAdsHandler,
                           public std::enable_shared_from_this<TradPlusAdsHandler> {
  public:
    static constexpr const char* PlatformName = "tradplus";

    const std::string& adUnitId() const override { return m_AdUnitId; }
    bool isClick() const { return m_IsClick; }

    static EventParams FillParams(const std::string& type, const TradPlusAdInfo& info);
    static EventParams ImpressionParams(const std::string& type, const TradPlusAdInfo& info);

  protected:
    using InfoNotice = void (TradPlusAdsHandler::*)(const std::string& unitId,
                                                    const platform::MediationBInfo& info);
    using FailureNotice = void (TradPlusAdsHandler::*)(const std::string& unitId,
                                                       const platform::MediationBInfo& info,
                                                       const platform::MediationBInfo& error);
    using LoadFailedNotice = void (TradPlusAdsHandler::*)(const std::string& unitId,
                                                          const platform::MediationBInfo& error);
    // The handler's own notice members, each heard on the main thread; null ones are not subscribed.
    struct NoticeMembers {
        InfoNotice loaded = nullptr;
        LoadFailedNotice loadFailed = nullptr;
        InfoNotice impression = nullptr;
        InfoNotice clicked = nullptr;
        InfoNotice closed = nullptr;
        InfoNotice reward = nullptr;
        FailureNotice showFailed = nullptr;
        FailureNotice oneLayerLoadFailed = nullptr;
    };
    // A derived handler's notice member as one of this class.
    template <class H, class... A>
    static auto Member(void (H::*member)(A...)) {
        return static_cast<void (TradPlusAdsHandler::*)(A...)>(member);
    }

    // `type`: the analytics format code; `word`: the event word ("reward"); `logWord`: the log
    // lines' word ("rewardAd"); `showFailedWord`: the show failure's word in its log line.
    TradPlusAdsHandler(std::string type, std::string word, std::string logWord, std::string showFailedWord,
                       platform::MediationBFormat format);
    // Takes the row's unit and subscribes to the format's notices.
    void Subscribe(const std::string& unitId, const NoticeMembers& members);

    // The notice steps; each returns false (and does nothing) for another unit's notice.
    bool Loaded(const platform::MediationBInfo& notice);
    bool LoadFailed(const std::string& unitId);
    bool Impression(const platform::MediationBInfo& notice);
    bool Clicked(const platform::MediationBInfo& notice);
    // Between the log line and the hidden event, `beforeHidden` runs with the record.
    template <class F>
    bool Closed(const platform::MediationBInfo& notice, F beforeHidden) {
        TradPlusAdInfo info(&notice);
        if (!IsMine(info)) return false;
        LogInfo("Hidden", info);
        beforeHidden(info);
        HubEvent("_hidden_tp");
        return true;
    }
    bool ShowFailed(const platform::MediationBInfo& notice);
    // `OnAdECPM` with the record's eCPM (an unknown one as 0).
    static void SendEcpm(const TradPlusAdInfo& info);

    bool IsMine(const TradPlusAdInfo& info) const { return info.TpAdUnitId == m_AdUnitId; }
    void LogInfo(const std::string& event, const TradPlusAdInfo& info) const;
    void HubEvent(const std::string& stage, const std::any& label = std::any()) const;
    // "TrudPlus" as the shipped builds log it: the log searches of ad support look for this head.
    std::string LogHead() const { return "[tamrel]:TrudPlus-" + m_LogWord; }
    // The label of the displayed event: the caller's tag for the full-screen formats.
    virtual std::any DisplayedLabel() const { return std::any(); }
    // An impression of the handler's own unit began.
    virtual void Displayed() {}
    virtual void AfterLoadFailed() {}

    std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
    bool m_IsClick = false;

    const std::string m_Type;
    const std::string m_Word;
    const std::string m_LogWord;
    const std::string m_ShowFailedWord;
    const platform::MediationBFormat m_Format;

  private:
    std::shared_ptr<platform::MediationBNotices> m_Notices;
};

}  // namespace Velorn
