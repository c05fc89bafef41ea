// UIDataTable: the static panel registry, filled once at start and never emptied: entries by
// identifier and by short name. s_IsABMode is the mode stamped on entries as they are added; the
// registering code switches it between groups of registrations.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/ui/ui_data.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

class UIDataTable {
  public:
    static inline bool s_IsABMode = false;

    template <UIIdentifier T>
    static void AddPanelData(T uiID, PanelClassTypePtr pType, std::string pName, bool singleton,
                             int cacheCount) {
        Add(std::make_shared<PanelData>(UIIDOf(uiID), std::move(pType), std::move(pName), singleton,
                                        cacheCount, s_IsABMode));
    }
    template <UIIdentifier T>
    static void AddPageData(T uiID, PanelClassTypePtr pType, std::string pName) {
        Add(std::make_shared<PageData>(UIIDOf(uiID), std::move(pType), std::move(pName), s_IsABMode));
    }
    // Null is ignored. A taken identifier, or a short name another entry already has, is refused
    // with a warning and the first entry stays.
    static void Add(const std::shared_ptr<UIData>& data);

    template <UIIdentifier T>
    static UIData* Get(T uiID) {
        return GetByID(UIIDOf(uiID));
    }
    // The entry whose short name is `name`, or null.
    static UIData* Get(const std::string& name);
    static UIData* Get(const char* name) { return Get(std::string(name)); }
    // The identifier of the entry with that short name, or -1.
    static int PanelName2UIID(const std::string& name);
    static void SetABMode(bool abMode) { s_IsABMode = abMode; }

  private:
    struct Maps {
        std::unordered_map<int, std::shared_ptr<UIData>> m_UIDataMap;
        std::unordered_map<std::string, std::shared_ptr<UIData>> m_UINameDataMap;
    };
    static Maps& TheMaps();
    static UIData* GetByID(int uiID);
};

}  // namespace Velorn
