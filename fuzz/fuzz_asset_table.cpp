// Fuzz target of the asset-bundle table: any bytes as a table file, loaded the way the resource
// manager loads one, then every lookup the loader makes. A table that reads must also write back
// into a file that reads again.
#include <cstdlib>
#include <string>

#include "framework/resources/files/project_path_config.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/nrbf/nrbf_reader.h"
#include "framework/resources/nrbf/nrbf_writer.h"
#include "fuzz/fuzz_support.h"

using Velorn::AssetDataPackage;
using Velorn::AssetDataTable;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz_support::WriteInput("ab_table.bytes", fuzz_support::Bytes(data, size));
    AssetDataTable* table = AssetDataTable::S();
    table->Reset();
    table->LoadPackageFromFile(path);
    table->SwitchLanguage("en");
    for (Velorn::ABUnit* unit : table->GetAllABUnit()) {
        (void)table->GetABUnit(unit->abName);
        (void)table->GetAllDependenciesByUrl(Velorn::ProjectPathConfig::AssetBundleName2Url(unit->abName));
    }
    for (const auto& package : table->allAssetDataPackages()) {
        AssetDataPackage::SerializeData record = package->GetSerializeData();
        if (record.assetDataArray()) {
            for (const Velorn::AssetData& asset : *record.assetDataArray()) {
                (void)table->GetAssetBundleName(asset.assetName(), 0);
                (void)table->GetAssetBundlePath(asset.assetName());
            }
        }
        std::string error;
        if (!Velorn::nrbf::NrbfReader::Read(Velorn::nrbf::NrbfWriter::Write(record.ToGraph()), &error)) {
            // A table the program read and saves must read again.
            std::abort();
        }
    }
    return 0;
}
