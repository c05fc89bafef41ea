/*
 * Gathers packages into one table and passes each query on to them. m_AllAssetDataPackages owns
 * the packages, one per key, and m_ActiveAssetDataPackages holds plain pointers to those picked by
 * SwitchLanguage. Asset, path and dependency lookups see only the active ones, while unit and key
 * lookups see all. After loading or creating packages, SwitchLanguage must run before the asset
 * lookups can find them.
 */
#include "framework/resources/packages/asset_data_table.h"

#include "engine/core/date_time.h"
#include "framework/core/log/log.h"
#include "framework/resources/files/project_path_config.h"

namespace Velorn {

void AssetDataTable::Reset() {
    for (auto& package : m_AllAssetDataPackages)
        package->Reset();
    m_AllAssetDataPackages.clear();
    m_ActiveAssetDataPackages.clear();
}

std::unique_ptr<AssetDataPackage> AssetDataTable::BuildAssetDataPackage(
    const AssetDataPackage::SerializeData& data, const std::string& path) {
    return std::make_unique<AssetDataPackage>(data, path);
}

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    if (path.empty()) return;
    std::optional<AssetDataPackage::SerializeData> data = AssetDataPackage::ReadFile(path);
    if (!data) return;
    std::unique_ptr<AssetDataPackage> package = BuildAssetDataPackage(*data, path);
    for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
        if (m_AllAssetDataPackages[i]->key() != package->key()) continue;
        // Only a strictly older file is dropped; one with the same build time replaces the package
        // held.
        if (package->buildTime() < m_AllAssetDataPackages[i]->buildTime()) return;
        AssetDataPackage* old = m_AllAssetDataPackages[i].get();
        // The plain pointer has to go before the erase below destroys the package, or the active
        // list would keep a dangling one.
        std::erase(m_ActiveAssetDataPackages, old);
        m_AllAssetDataPackages.erase(m_AllAssetDataPackages.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    m_AllAssetDataPackages.push_back(std::move(package));
}

// With key "en" the tag is "[en]": "i18res/[en]" and "ui" become active, "i18res/[fr]" does not.
// The list is filled from last to first and the lookups also walk it backwards, so of several
// active packages the one earliest in the full list answers first.
void AssetDataTable::SwitchLanguage(const std::string& key) {
    m_ActiveAssetDataPackages.clear();
    std::string tag = Format("[{0}]", key);
    for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
        const std::string& packageKey = m_AllAssetDataPackages[i]->key();
        if (packageKey.find("i18res") == std::string::npos || packageKey.find(tag) != std::string::npos)
            m_ActiveAssetDataPackages.push_back(m_AllAssetDataPackages[i].get());
    }
    Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

const AssetData* AssetDataTable::GetAssetData(const std::string& assetName) const {
    for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
        if (const AssetData* data = m_ActiveAssetDataPackages[i]->GetAssetData(assetName)) return data;
    }
    return nullptr;
}

std::string AssetDataTable::GetAssetBundleName(const std::string& assetName, int index) const {
    std::string name;
    for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
        if (m_ActiveAssetDataPackages[i]->GetAssetBundleName(assetName, index, name)) return name;
    }
    Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return {};
}

std::string AssetDataTable::GetAssetBundlePath(const std::string& assetName) const {
    std::string path;
    for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
        if (m_ActiveAssetDataPackages[i]->GetAssetBundlePath(assetName, path)) return path;
    }
    Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return {};
}

// Nullopt can mean either that no active package knows the unit or that the unit has no
// dependencies.
std::optional<std::vector<std::string>> AssetDataTable::GetAllDependenciesByUrl(
    const std::string& url) const {
    std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
    std::optional<std::vector<std::string>> depends;
    for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
        if (m_ActiveAssetDataPackages[i]->GetAssetBundleDepends(name, depends)) return depends;
    }
    return std::nullopt;
}

ABUnit* AssetDataTable::GetABUnit(const std::string& name) const {
    for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
        if (ABUnit* unit = m_AllAssetDataPackages[i]->GetABUnit(name)) return unit;
    }
    return nullptr;
}

// The pointers lead into the packages' own vectors, so adding units, replacing a package or
// resetting the table can invalidate them.
std::vector<ABUnit*> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit*> units;
    for (auto& package : m_AllAssetDataPackages) {
        for (ABUnit& unit : package->GetAllABUnit())
            units.push_back(&unit);
    }
    return units;
}

AssetDataPackage* AssetDataTable::GetAssetDataPackage(const std::string& key) const {
    for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
        if (m_AllAssetDataPackages[i]->key() == key) return m_AllAssetDataPackages[i].get();
    }
    return nullptr;
}

// The index returned counts within one package, so it is of use only together with the package
// handed back. That pointer is null whenever the name is refused here with -1.
int AssetDataTable::AddAssetBundleName(const std::string& name,
                                       const std::optional<std::vector<std::string>>& depends,
                                       const std::string& md5, int fileSize, int64_t buildTime,
                                       AssetDataPackage** package) {
    if (package) *package = nullptr;
    if (name.empty()) return -1;
    std::string key, path;
    GetPackageKeyFromABName(name, key, path);
    if (key.empty()) return -1;
    AssetDataPackage* target = GetAssetDataPackage(key);
    if (!target) {
        m_AllAssetDataPackages.push_back(
            std::make_unique<AssetDataPackage>(key, path, engine::DateTime::Now().Ticks()));
        target = m_AllAssetDataPackages.back().get();
        Log::i("#Create Config Group:{0}", key);
    }
    if (package) *package = target;
    return target->AddAssetBundleName(name, depends, md5, fileSize, buildTime);
}

bool AssetDataTable::AddAssetData(const std::string& key, const AssetData& data) {
    AssetDataPackage* package = GetAssetDataPackage(key);
    if (!package) {
        Log::e("Not Find Group:{0}", key);
        return false;
    }
    return package->AddAssetData(data);
}

// For "ui/subres/shop/a.ab" and "subres", the word starts at 3 and headEnd is 3 + 6 + 1 = 10. The
// head is then "ui/subres/" and sub is "shop", giving the key "ui/subres/[shop]" and the path
// "ui/subres/shop".
bool AssetDataTable::SpecialFolderProcess(const std::string& name, const std::string& folder,
                                          std::string& key, std::string& path) {
    size_t at = name.find(folder);
    if (at == std::string::npos) return false;
    size_t headEnd = at + folder.size() + 1;
    // A name that ends with the word has no separator after it: not a special folder.
    if (headEnd > name.size()) return false;
    std::string head = name.substr(0, headEnd);
    std::string rest = name.substr(headEnd);
    std::string sub = rest.substr(0, rest.find('/'));
    // Nothing follows the folder, as in "ui/subres/", so the caller falls back to the first
    // folder, "ui".
    if (sub.empty()) return false;
    key = Format("{0}[{1}]", head, sub);
    path = Format("{0}{1}", head, sub);
    return true;
}

bool AssetDataTable::GetPackageKeyFromABName(const std::string& name, std::string& key, std::string& path) {
    if (name.find("i18res") != std::string::npos) {
        if (SpecialFolderProcess(name, "i18res", key, path)) return true;
    } else if (SpecialFolderProcess(name, "subres", key, path)) {
        return true;
    }
    // The plain case: "ui/main.ab" gives "ui" for both key and path, and "main.ab" gives itself. A
    // name starting with a slash gives an empty key, which AddAssetBundleName refuses.
    size_t slash = name.find('/');
    key = path = slash == std::string::npos ? name : name.substr(0, slash);
    return true;
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (auto& package : m_AllAssetDataPackages)
        package->Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (auto& package : m_AllAssetDataPackages)
        package->Dump();
    Log::i("#DUMP AssetDataTable END");
}

}  // namespace Velorn
