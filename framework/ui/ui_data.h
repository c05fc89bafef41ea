// Entries of the panel registry: one per panel or sub-page the manager can open, made at start and
// kept for the process. PanelData and PageData differ only in their class-wide path prefix and in
// that pages are never singletons and never cached.
#pragma once
#include <string>

#include "framework/ui/panel_class_type.h"

namespace Velorn {

class UIData {
  public:
    // A singleton with cache count 0.
    UIData(int pID, PanelClassTypePtr pType, std::string pName, bool abMode);
    UIData(int pID, PanelClassTypePtr pType, std::string pName, bool singleton, int cacheCount, bool abMode);
    virtual ~UIData() = default;

    const std::string& name() const { return m_Name; }
    int uiID() const { return m_UIID; }
    const PanelClassTypePtr& panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }
    bool isABMode() const { return m_IsABMode; }
    // The registered count plus the temporary short cache count: what the manager compares.
    int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    int shortCacheCount() const { return m_ShortCacheCount; }
    void shortCacheCount(int value) { m_ShortCacheCount = value; }
    // The name after its last "/", or the whole name.
    std::string shortName() const;
    // In asset-bundle mode the name itself; otherwise the name placed into prefixPath(). A panel
    // registered in asset-bundle mode that no asset package lists, but whose template is built into
    // the program at its loose-file path, loads that template (the framework's own panels).
    virtual std::string fullPath() const;
    // The name as it was registered (before asset-bundle mode reduced it to the bare name).
    const std::string& registeredPath() const { return m_RegisteredPath; }
    virtual std::string prefixPath() const { return std::string(); }

  protected:
    std::string m_Name;
    std::string m_RegisteredPath;
    int m_UIID;
    PanelClassTypePtr m_PanelClassType;
    int m_CacheCount;
    int m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData : public UIData {
  public:
    // "{0}" stands for the registered name; the game sets it before it registers.
    static inline std::string PREFIX_PATH;

    using UIData::UIData;
    std::string prefixPath() const override { return PREFIX_PATH; }
};

class PageData : public UIData {
  public:
    static inline std::string PREFIX_PATH;

    // Not a singleton, cache count -1.
    PageData(int pID, PanelClassTypePtr pType, std::string pName, bool abMode);
    std::string prefixPath() const override { return PREFIX_PATH; }
};

}  // namespace Velorn
