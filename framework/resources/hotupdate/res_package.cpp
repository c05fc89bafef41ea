#include "framework/resources/hotupdate/res_package.h"

#include <algorithm>

#include "framework/resources/files/project_path_config.h"
#include "framework/core/format/string_format.h"
#include "framework/resources/hotupdate/res_update_config.h"

namespace Velorn {

ResPackage::ResPackage(std::string packageName, std::string relativePath)
    : m_PackageName(std::move(packageName)), m_RelativePath(std::move(relativePath)) {}

std::string ResPackage::configFile() const {
    return Format("{0}{1}/{2}", m_RelativePath, m_PackageName, ProjectPathConfig::abConfigfileName());
}

const std::string& ResPackage::zipFileName() {
    if (m_ZipFileName.empty()) {
        m_ZipFileName = m_PackageName;
        std::replace(m_ZipFileName.begin(), m_ZipFileName.end(), '/', '_');
        m_ZipFileName += ".zip";
    }
    return m_ZipFileName;
}

std::string ResPackage::zipUrl() {
    return ResUpdateConfig::ZIP_WEB_URL + zipFileName();
}

std::string ResPackage::relativeLocalParentFolder() const {
    size_t slash = m_PackageName.rfind('/');
    if (slash == std::string::npos) return m_RelativePath;
    return m_RelativePath + m_PackageName.substr(0, slash + 1);
}

std::string ResPackage::relativeLocalPackageFolder() const {
    return m_RelativePath + m_PackageName;
}

std::string ResPackage::GetABLocalRelativePath(const std::string& abName) const {
    return Format("{0}{1}", m_RelativePath, abName);
}

std::string ResPackage::GetAssetUrl(const std::string& assetName) {
    return ResUpdateConfig::RES_WEB_URL + assetName;
}

}  // namespace Velorn
