// AssetDataPackage: one package of the asset-bundle table (one table file): its key, build time and
// units, and its asset records by lower-cased name (kept in the order they were added). Its
// SerializeData is the record class the table file holds, in the binary serialisation format.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resources/packages/ab_unit.h"
#include "framework/resources/packages/asset_data.h"
#include "framework/resources/nrbf/object_graph.h"

namespace Velorn {

class AssetDataPackage {
  public:
    // The record class of a table file.
    struct SerializeData {
        static constexpr const char* kClassName = "Velorn.AssetDataPackage+SerializeData";
        static constexpr const char* kLibraryName =
            "Velorn, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

        std::string m_Key;
        std::optional<std::vector<ABUnit>> m_ABUnitArray;
        std::optional<std::vector<AssetData>> m_AssetDataArray;
        int64_t m_BuildTime = 0;

        const std::string& key() const { return m_Key; }
        const std::optional<std::vector<ABUnit>>& abUnitArray() const { return m_ABUnitArray; }
        const std::optional<std::vector<AssetData>>& assetDataArray() const { return m_AssetDataArray; }
        int64_t buildTime() const { return m_BuildTime; }

        nrbf::ObjectGraph ToGraph() const;
        // What a graph holds when its root is a SerializeData: false for another class, and false
        // with `error` set for a graph whose members do not fit the record.
        static bool FromGraph(const nrbf::ObjectGraph& graph, SerializeData& out, std::string& error);
    };

    AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime);
    AssetDataPackage(const SerializeData& data, std::string folderPath);

    const std::string& key() const { return m_Key; }
    int64_t buildTime() const { return m_BuildTime; }
    const std::string& exportPath() const { return m_ExportPath; }
    const std::string& folderPath() const { return m_FolderPath; }

    void Reset();
    void SetSerizlizeData(const SerializeData& data);
    SerializeData GetSerializeData() const;
    int AddAssetBundleName(const std::string& name, const std::optional<std::vector<std::string>>& depends,
                           const std::string& md5, int fileSize, int64_t buildTime);
    bool AddAssetData(const AssetData& data);
    const AssetData* GetAssetData(const std::string& name) const;
    // The record stored under exactly this key (no lower-casing).
    const AssetData* GetAssetDataExact(const std::string& key) const;
    ABUnit* GetABUnit(const std::string& assetName);
    std::vector<ABUnit>& GetAllABUnit();
    int GetAssetBundleIndex(const std::string& name) const;
    bool GetAssetBundleName(const std::string& assetName, int index, std::string& name) const;
    bool GetAssetBundlePath(const std::string& assetName, std::string& path) const;
    bool GetAssetBundleDepends(const std::string& abName,
                               std::optional<std::vector<std::string>>& depends) const;
    // Reads a table file into this package (keeping its folder path); false (logged) on failure.
    bool LoadFromFile(const std::string& path);
    void Save(const std::string& outFolder) const;
    void Dump() const;
    size_t assetDataCount() const { return m_AssetDataList ? m_AssetDataList->size() : 0; }

    // Reads and checks a table file; nullopt (logged) when it is unreadable or of another class.
    static std::optional<SerializeData> ReadFile(const std::string& path);
    static std::string Lower(const std::string& text);

  private:
    const ABUnit* UnitOf(const std::string& assetName) const;

    std::string m_Key;
    int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    std::string m_FolderPath;
    std::unique_ptr<std::vector<ABUnit>> m_ABUnitArray;
    // Records in insertion order, found by lower-cased name.
    std::unique_ptr<std::vector<AssetData>> m_AssetDataList;
    std::unordered_map<std::string, size_t> m_AssetDataMap;
};

}  // namespace Velorn
