/*
 * Keeps two maps under the same placement keys, table rows and handlers, and brings the second in
 * line with the first. Lookups through DicConf() fill an empty row map on demand, so
 * m_PlatformType must be set before the first of them. Handler() only searches and makes nothing.
 */
#include "framework/ads/i_platform_ads_adapter.h"

#include "framework/core/log/log.h"

namespace Velorn {

const IPlatformAdsAdapter::ConfMap& IPlatformAdsAdapter::DicConf() {
    if (m_DicConf.empty()) InitConfDic();
    return m_DicConf;
}

PlatformAdsHandler* IPlatformAdsAdapter::Handler(const std::string& _AdInterface) const {
    auto it = m_DicHander.find(_AdInterface);
    return it == m_DicHander.end() ? nullptr : it->second.get();
}

std::string IPlatformAdsAdapter::GetAdUnitId(const std::string& _AdInterface) {
    const ConfMap& conf = DicConf();
    auto it = conf.find(_AdInterface);
    if (it == conf.end()) {
        Log::e("[tamrel]:Ads 表格缺少_AdInterface:" + _AdInterface);
        return _AdInterface + ":null";
    }
    return std::string(it->second->unitIDAndroid());
}

void IPlatformAdsAdapter::InitConfDic() {
    m_DicConf.clear();
    TDAdConfigTable::RowList rows = TDAdConfigTable::dataList();
    // Without rows the map stays empty, so the next DicConf() call tries the table again.
    if (!rows) return;
    for (const auto& row : *rows)
        if (row->platformType() == m_PlatformType) m_DicConf[std::string(row->adInterface())] = row;
}

void IPlatformAdsAdapter::CreateHandlers(const HandlerFactory& make) {
    for (const auto& [key, row] : DicConf()) {
        auto it = m_DicHander.find(key);
        if (it != m_DicHander.end() && it->second->adUnitId() == row->unitIDAndroid()) continue;
        std::shared_ptr<PlatformAdsHandler> handler = make(*row);
        // A null from the factory leaves the handler the key already had in place.
        if (!handler) continue;
        // The handler of the old unit goes with its notices and pending reload, once its show
        // (with the reward the player is watching for) has ended.
        if (it != m_DicHander.end() && it->second->IsShowing()) Retire(std::move(it->second));
        m_DicHander[key] = std::move(handler);
    }
}

void IPlatformAdsAdapter::Retire(std::shared_ptr<PlatformAdsHandler> handler) {
    PlatformAdsHandler* retired = handler.get();
    // Listed before Retire is called, because a handler with no running show releases itself at
    // once and must be found here. The release holds the list weakly, since a strong reference
    // would form a cycle through the handler.
    m_Retired->push_back(handler);
    std::weak_ptr<HandlerList> list = m_Retired;
    retired->Retire([list, retired] {
        if (auto handlers = list.lock())
            std::erase_if(*handlers, [retired](const auto& h) { return h.get() == retired; });
    });
}

}  // namespace Velorn
