/*
 * Turns the tutorial's JSON text into a list of step records and accepts it only when the board
 * can read it without further checks. FromJson walks the steps in order and throws at the first
 * fault, so a partly filled asset is never returned. Load fetches the text by its resource path.
 */
#include "game/woodblock/woodenblock_guid_data.h"

#include <nlohmann/json.hpp>

#include "framework/resources/config/json_data_asset.h"

namespace {

constexpr size_t kMapSize = 10;

[[noreturn]] void Damaged(const nlohmann::json& at, const std::string& what) {
    throw nlohmann::json::type_error::create(302, what, &at);
}

// An absent key gives an empty list, so a step may leave out a piece. GuidMap goes through here
// too, but an empty map then fails the row count in FromJson.
std::vector<std::string> Texts(const nlohmann::json& step, const char* key, const std::string& where) {
    const auto found = step.find(key);
    if (found == step.end()) return {};
    if (!found->is_array()) Damaged(*found, where + " " + key + " is not a list of texts");
    std::vector<std::string> texts;
    for (const nlohmann::json& text : *found) {
        if (!text.is_string()) Damaged(text, where + " " + key + " holds something other than text");
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

}  // namespace

std::shared_ptr<WoodenblockGuidData> WoodenblockGuidData::FromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) Damaged(j, "the tutorial asset is not an object");
    const auto list = j.find("m_WoodenBlockPuzzleDataPres");
    if (list == j.end() || !list->is_array()) Damaged(j, "m_WoodenBlockPuzzleDataPres is not a list");
    auto asset = std::make_shared<WoodenblockGuidData>();
    for (size_t s = 0; s < list->size(); ++s) {
        const nlohmann::json& entry = (*list)[s];
        const std::string where = "step " + std::to_string(s);
        if (!entry.is_object()) Damaged(entry, where + " is not an object");
        WoodenblockGuidStepData step;
        step.GuidMap = Texts(entry, "GuidMap", where);
        if (step.GuidMap.size() != kMapSize) Damaged(entry, where + " GuidMap does not have ten rows");
        // Ten characters are the minimum, not the exact length: a row of twelve passes, a row of
        // nine throws.
        for (const std::string& row : step.GuidMap) {
            if (row.size() < kMapSize) Damaged(entry, where + " GuidMap has a row shorter than ten");
        }
        step.woodenBlockPuzzleData_L = Texts(entry, "woodenBlockPuzzleData_L", where);
        step.woodenBlockPuzzleData_M = Texts(entry, "woodenBlockPuzzleData_M", where);
        step.woodenBlockPuzzleData_R = Texts(entry, "woodenBlockPuzzleData_R", where);
        asset->m_WoodenBlockPuzzleDataPres.push_back(std::move(step));
    }
    // Further steps are kept. Four steps throw, six load as six.
    if (asset->m_WoodenBlockPuzzleDataPres.size() < static_cast<size_t>(kStepCount))
        Damaged(*list, "the tutorial asset holds fewer than five steps");
    return asset;
}

std::shared_ptr<WoodenblockGuidData> WoodenblockGuidData::Load() {
    return Velorn::LoadJsonDataAsset<WoodenblockGuidData>(AssetPath);
}
