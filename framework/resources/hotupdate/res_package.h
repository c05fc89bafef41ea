// ResPackage: one asset package that the hot update brings up to date: its name (the package key of
// the asset-bundle table, a path with "/" separators), the folder prefix put before package and unit
// names in local paths and addresses, and the units never to download. Every local path and address
// of the package is derived here.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Velorn {

class ResPackage {
  public:
    // `relativePath` stands as it is before names, so it ends in "/" unless it is empty.
    ResPackage(std::string packageName, std::string relativePath);

    const std::string& packageName() const { return m_PackageName; }
    const std::string& relativePath() const { return m_RelativePath; }
    // The package's asset-bundle table, relative: relative path, package name, "/", table file name.
    std::string configFile() const;
    // The package name with every "/" made "_", then ".zip"; made on first use.
    const std::string& zipFileName();
    std::string zipUrl();
    // Relative path and the package name up to and including its last "/" (nothing without one).
    std::string relativeLocalParentFolder() const;
    std::string relativeLocalPackageFolder() const;
    std::string GetABLocalRelativePath(const std::string& abName) const;
    static std::string GetAssetUrl(const std::string& assetName);

    // Unit names never to download; none when unset.
    std::optional<std::vector<std::string>> m_UpdateBlackList;

  private:
    std::string m_PackageName;
    std::string m_RelativePath;
    std::string m_ZipFileName;
};

}  // namespace Velorn
