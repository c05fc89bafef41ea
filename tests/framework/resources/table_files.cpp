/*
 * Builds asset table records, prints them as text and writes them as binary files. TableText makes
 * two records comparable line by line, and WriteTable turns a record into an object graph before
 * serialising it to a path.
 */
#include "table_files.h"

#include <filesystem>

#include "framework/resources/saves/serialize_helper.h"

namespace testing_support {

using Velorn::ABUnit;
using Velorn::AssetData;
using Velorn::AssetDataPackage;

AssetDataPackage::SerializeData SampleTable() {
    AssetDataPackage::SerializeData d;
    d.m_Key = "ui";
    d.m_BuildTime = 638512345678901234LL;
    // The units differ in what is absent: panel has a filled dependency list, common a null list
    // and null md5, odd an empty list that must stay distinct from null.
    ABUnit panel("ui/panel.ab", std::vector<std::string>{"ui/common.ab", "fx/glow.ab"}, "d41d8cd98f00b204",
                 2048, 638512345678900000LL);
    ABUnit common("ui/common.ab", std::nullopt, std::nullopt, 0, -5);
    ABUnit odd("ui/\u00e4\u4e2d.ab", std::nullopt, "ffff", 2147483647, 1);
    odd.abDepends = std::vector<std::string>{};
    d.m_ABUnitArray = std::vector<ABUnit>{panel, common, odd};
    // The last two arguments are the type and the position in the unit array, so Scene1 has type 2
    // and belongs to odd at index 2.
    d.m_AssetDataArray =
        std::vector<AssetData>{AssetData("ui/panel.ab", 0, 0), AssetData("ui/common.ab", 0, 1),
                               AssetData("MainTitle", 1, 0), AssetData("Scene1", 2, 2)};
    return d;
}

std::string TableText(const AssetDataPackage::SerializeData& d) {
    std::string out = "key=" + d.m_Key + "\nbuildTime=" + std::to_string(d.m_BuildTime) + "\n";
    // A null array gets a line of its own while an empty one prints nothing, so the text tells
    // them apart.
    if (!d.m_ABUnitArray) out += "units=<null>\n";
    for (const ABUnit& u : d.m_ABUnitArray.value_or(std::vector<ABUnit>{})) {
        out += "unit abName=" + u.abName + " md5=" + u.md5.value_or("<null>") +
               " buildTime=" + std::to_string(u.buildTime) + " fileSize=" + std::to_string(u.fileSize) +
               " depends=";
        if (!u.abDepends) {
            out += "<null>";
        } else {
            out += "[";
            for (size_t i = 0; i < u.abDepends->size(); ++i)
                out += (i ? "," : "") + (*u.abDepends)[i];
            out += "]";
        }
        out += "\n";
    }
    if (!d.m_AssetDataArray) out += "assets=<null>\n";
    for (const AssetData& a : d.m_AssetDataArray.value_or(std::vector<AssetData>{}))
        out += "asset name=" + a.m_AssetName + " index=" + std::to_string(a.m_AbIndex) +
               " type=" + std::to_string(a.m_AssetType) + "\n";
    return out;
}

AssetDataPackage::SerializeData TableOf(
    const std::string& key, int64_t buildTime,
    const std::vector<std::tuple<std::string, std::string, int64_t>>& units) {
    AssetDataPackage::SerializeData d;
    d.m_Key = key;
    d.m_BuildTime = buildTime;
    d.m_ABUnitArray.emplace();
    d.m_AssetDataArray.emplace();
    for (auto& [name, md5, time] : units) {
        // The size is read before the unit is added, so it is that unit's own index: 0 for the
        // first, 1 for the second.
        d.m_AssetDataArray->emplace_back(name, 0, static_cast<int>(d.m_ABUnitArray->size()));
        d.m_ABUnitArray->emplace_back(name, std::nullopt, md5, 10, time);
    }
    return d;
}

void WriteTable(const std::string& path, const AssetDataPackage::SerializeData& data) {
    Velorn::nrbf::ObjectGraph graph = data.ToGraph();
    Velorn::SerializeHelper::SerializeBinary(path, &graph);
}

}  // namespace testing_support
