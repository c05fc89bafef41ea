// AssetData: one record of the asset-bundle table: an asset's name, the index of the unit that
// holds it in its package, and its type (0 the unit itself, 1 an asset, 2 a scene).
#pragma once
#include <string>

namespace Velorn {

struct AssetData {
    std::string m_AssetName;
    int m_AbIndex = 0;
    short m_AssetType = 0;

    AssetData() = default;
    AssetData(std::string name, short type, int abIndex)
        : m_AssetName(std::move(name)), m_AbIndex(abIndex), m_AssetType(type) {}

    const std::string& assetName() const { return m_AssetName; }
    int assetBundleIndex() const { return m_AbIndex; }
    short assetType() const { return m_AssetType; }
};

}  // namespace Velorn
