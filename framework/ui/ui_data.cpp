/*
 * Keeps two forms of a registered name and turns them into load paths. The constructors reduce the
 * name when the entry is in asset-bundle mode and keep the registered form beside it, since
 * fullPath may need either. prefixPath is virtual, so the same code fills in the panel or the page
 * prefix.
 */
#include "framework/ui/ui_data.h"

#include "engine/assets/resources.h"
#include "framework/core/format/string_format.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/files/path_helper.h"

namespace Velorn {

namespace {
std::string StoredName(const std::string& name, bool abMode) {
    return abMode ? PathHelper::FullAssetPath2Name(name) : name;
}

// Whether `path` names a template registered with the engine as a built-in resource.
bool IsBuiltInTemplate(const std::string& path) {
    return path.starts_with(InternalRes::PREFIX_KEY) &&
           engine::Resources::HasTemplate(InternalRes::Name2Path(path));
}
}  // namespace

UIData::UIData(int pID, PanelClassTypePtr pType, std::string pName, bool abMode)
    : UIData(pID, std::move(pType), std::move(pName), true, 0, abMode) {}

// pName is read for m_Name and then moved from, so m_Name must stay declared before
// m_RegisteredPath: members are initialised in declaration order.
UIData::UIData(int pID, PanelClassTypePtr pType, std::string pName, bool singleton, int cacheCount,
               bool abMode)
    : m_Name(StoredName(pName, abMode)),
      m_RegisteredPath(std::move(pName)),
      m_UIID(pID),
      m_PanelClassType(std::move(pType)),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {}

std::string UIData::shortName() const {
    // "a/b/Shop" gives "Shop"; a name that ends in a slash gives an empty string.
    size_t slash = m_Name.rfind('/');
    return slash == std::string::npos ? m_Name : m_Name.substr(slash + 1);
}

std::string UIData::fullPath() const {
    if (!m_IsABMode) return Format(prefixPath(), m_Name);
    // A package that lists the name always wins, so that a downloaded panel replaces a built-in one.
    if (!AssetDataTable::S()->GetAssetData(m_Name)) {
        // The loose-file path needs the registered form, because m_Name was reduced when the entry
        // was made.
        std::string builtIn = Format(prefixPath(), m_RegisteredPath);
        if (IsBuiltInTemplate(builtIn)) return builtIn;
    }
    return m_Name;
}

PageData::PageData(int pID, PanelClassTypePtr pType, std::string pName, bool abMode)
    : UIData(pID, std::move(pType), std::move(pName), false, -1, abMode) {}

}  // namespace Velorn
