#include "framework/ui/ui_data_table.h"

#include "engine/core/reset_hooks.h"
#include "framework/core/log/log.h"

namespace Velorn {

UIDataTable::Maps& UIDataTable::TheMaps() {
    static Maps* maps = [] {
        auto* m = new Maps();
        // A fresh world starts with an empty registry and the default settings.
        engine::ResetHooks::AddPersistent([m] {
            m->m_UIDataMap.clear();
            m->m_UINameDataMap.clear();
            s_IsABMode = false;
            PanelData::PREFIX_PATH.clear();
            PageData::PREFIX_PATH.clear();
        });
        return m;
    }();
    return *maps;
}

void UIDataTable::Add(const std::shared_ptr<UIData>& data) {
    if (!data) return;
    Maps& maps = TheMaps();
    // Lookups by short name (the guide's triggers, the node finder) must find one entry only, so
    // a taken short name is refused like a taken identifier.
    std::string shortName = data->shortName();
    if (maps.m_UIDataMap.count(data->uiID()) > 0 || maps.m_UINameDataMap.count(shortName) > 0) {
        Log::w("Already Add UIData:{0}", data->uiID());
        return;
    }
    maps.m_UIDataMap.emplace(data->uiID(), data);
    maps.m_UINameDataMap.emplace(std::move(shortName), data);
}

UIData* UIDataTable::GetByID(int uiID) {
    Maps& maps = TheMaps();
    auto it = maps.m_UIDataMap.find(uiID);
    return it == maps.m_UIDataMap.end() ? nullptr : it->second.get();
}

UIData* UIDataTable::Get(const std::string& name) {
    Maps& maps = TheMaps();
    auto it = maps.m_UINameDataMap.find(name);
    return it == maps.m_UINameDataMap.end() ? nullptr : it->second.get();
}

int UIDataTable::PanelName2UIID(const std::string& name) {
    UIData* data = Get(name);
    return data ? data->uiID() : -1;
}

}  // namespace Velorn
