// Asset-bundle table files for tests: a sample record and helpers that write it where the program
// looks for shipped and downloaded tables.
#pragma once
#include <string>

#include "framework/resources/packages/asset_data_package.h"

namespace testing_support {

// The same sample the .NET fixture program writes (tests/fixtures/nrbf/WriteAssetTable.cs).
Velorn::AssetDataPackage::SerializeData SampleTable();
// The text form the fixture program prints for a table (a null text shows as "<null>").
std::string TableText(const Velorn::AssetDataPackage::SerializeData& data);
// A table of one key whose units are given as (name, md5, build time) and each has a type-0 record.
Velorn::AssetDataPackage::SerializeData TableOf(
    const std::string& key, int64_t buildTime,
    const std::vector<std::tuple<std::string, std::string, int64_t>>& units);
void WriteTable(const std::string& path, const Velorn::AssetDataPackage::SerializeData& data);

}  // namespace testing_support
