#include "framework/ui/ui_data.h"

#include "framework/core/string_format.h"
#include "framework/resources/path_helper.h"

namespace Velorn {

namespace {
std::string StoredName(std::string name, bool abMode) {
    return abMode ? PathHelper::FullAssetPath2Name(name) : name;
}
}  // namespace

UIData::UIData(int pID, PanelClassTypePtr pType, std::string pName, bool abMode)
    : UIData(pID, std::move(pType), std::move(pName), true, 0, abMode) {}

UIData::UIData(int pID, PanelClassTypePtr pType, std::string pName, bool singleton, int cacheCount,
               bool abMode)
    : m_Name(StoredName(std::move(pName), abMode)),
      m_UIID(pID),
      m_PanelClassType(std::move(pType)),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {}

std::string UIData::shortName() const {
    size_t slash = m_Name.rfind('/');
    return slash == std::string::npos ? m_Name : m_Name.substr(slash + 1);
}

std::string UIData::fullPath() const {
    if (m_IsABMode) return m_Name;
    return Format(prefixPath(), m_Name);
}

PageData::PageData(int pID, PanelClassTypePtr pType, std::string pName, bool abMode)
    : UIData(pID, std::move(pType), std::move(pName), false, -1, abMode) {}

}  // namespace Velorn
