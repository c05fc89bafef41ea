/*
 * Reads the piece templates from the JSON text of the shape asset and checks them before handing
 * them on. FromJson either returns a complete asset with at least one template or throws, so a
 * damaged entry is never skipped and the templates keep their order and index.
 */
#include "game/woodblock/woodenblock_puzzle_data.h"

#include <nlohmann/json.hpp>

#include "framework/resources/config/json_data_asset.h"

namespace {

[[noreturn]] void Damaged(const nlohmann::json& at, const std::string& what) {
    // Uses the library's own exception type, so a handler for nlohmann::json::exception catches
    // unparsable text and wrongly shaped data alike.
    throw nlohmann::json::type_error::create(302, what, &at);
}

}  // namespace

std::shared_ptr<WoodenblockPuzzleData> WoodenblockPuzzleData::FromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) Damaged(j, "the shape asset is not an object");
    auto asset = std::make_shared<WoodenblockPuzzleData>();
    const auto list = j.find("m_WoodenBlockPuzzleDataPres");
    if (list == j.end() || !list->is_array()) Damaged(j, "m_WoodenBlockPuzzleDataPres is not a list");
    for (size_t t = 0; t < list->size(); ++t) {
        const nlohmann::json& entry = (*list)[t];
        const std::string name = "template " + std::to_string(t);
        // An entry that is not an object takes the end iterator, so the test below rejects it
        // together with a missing key.
        const auto rows = entry.is_object() ? entry.find("m_DataString") : entry.end();
        if (rows == entry.end() || !rows->is_array() || rows->size() != WoodenBlockPuzzleData::Size)
            Damaged(entry, name + " does not have five rows");
        WoodenBlockPuzzleData data;
        for (int r = 0; r < WoodenBlockPuzzleData::Size; ++r) {
            const nlohmann::json& row = (*rows)[r];
            // The type is tested first because get_ref throws on anything but a string. Longer
            // rows pass and are stored whole.
            if (!row.is_string() || row.get_ref<const std::string&>().size() < WoodenBlockPuzzleData::Size)
                Damaged(row, name + " row " + std::to_string(r) + " is not a text of five characters");
            data.m_DataString[r] = row.get<std::string>();
        }
        asset->m_WoodenBlockPuzzleDataPres.push_back(std::move(data));
    }
    // Template 0 is the lose view's spare piece and the last resort of a new set.
    if (asset->m_WoodenBlockPuzzleDataPres.empty()) Damaged(*list, "the shape asset holds no template");
    return asset;
}

std::shared_ptr<WoodenblockPuzzleData> WoodenblockPuzzleData::Load() {
    return Velorn::LoadJsonDataAsset<WoodenblockPuzzleData>(AssetPath);
}
