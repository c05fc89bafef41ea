// AssetDataTable: which asset package ("unit") holds each named asset, what each unit depends on,
// and every unit's checksum, size and build time; one AssetDataPackage per package key, loaded from
// table files (shipped, then downloaded, a newer copy of a key replacing an older one). Lookups by
// asset name consult the active packages, chosen by language. Filled once at start by the resource
// manager; main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "framework/resources/packages/asset_data_package.h"

namespace Velorn {

class AssetDataTable : public TSingleton<AssetDataTable> {
  public:
    AssetDataTable() = default;

    void Reset();
    void LoadPackageFromFile(const std::string& path);
    std::unique_ptr<AssetDataPackage> BuildAssetDataPackage(const AssetDataPackage::SerializeData& data,
                                                            const std::string& path);
    void SwitchLanguage(const std::string& key);

    const AssetData* GetAssetData(const std::string& assetName) const;
    // The unit name, or empty (with a warning) when no active package has it.
    std::string GetAssetBundleName(const std::string& assetName, int index) const;
    std::string GetAssetBundlePath(const std::string& assetName) const;
    std::optional<std::vector<std::string>> GetAllDependenciesByUrl(const std::string& url) const;
    ABUnit* GetABUnit(const std::string& name) const;
    std::vector<ABUnit*> GetAllABUnit() const;
    AssetDataPackage* GetAssetDataPackage(const std::string& key) const;
    int AddAssetBundleName(const std::string& name, const std::optional<std::vector<std::string>>& depends,
                           const std::string& md5, int fileSize, int64_t buildTime,
                           AssetDataPackage** package);
    bool AddAssetData(const std::string& key, const AssetData& data);

    static bool GetPackageKeyFromABName(const std::string& name, std::string& key, std::string& path);
    static bool SpecialFolderProcess(const std::string& name, const std::string& folder, std::string& key,
                                     std::string& path);

    void Save(const std::string& outFolder) const;
    void Dump() const;

    const std::vector<std::unique_ptr<AssetDataPackage>>& allAssetDataPackages() const {
        return m_AllAssetDataPackages;
    }
    const std::vector<AssetDataPackage*>& activeAssetDataPackages() const {
        return m_ActiveAssetDataPackages;
    }

  private:
    std::vector<std::unique_ptr<AssetDataPackage>> m_AllAssetDataPackages;
    std::vector<AssetDataPackage*> m_ActiveAssetDataPackages;
};

}  // namespace Velorn
