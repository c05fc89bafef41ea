// The wooden-block tutorial asset at the resource path "Data/WoodenblockGuidData": the ordered list
// of tutorial steps, a step's number being its index. Steps 0 to 4 are loaded by the board, so the
// asset must hold at least five.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/woodblock/board/woodenblock_guid_step_data.h"

class WoodenblockGuidData : public engine::Asset {
  public:
    static constexpr const char* AssetPath = "Data/WoodenblockGuidData";
    static constexpr int kStepCount = 5;

    std::vector<WoodenblockGuidStepData> m_WoodenBlockPuzzleDataPres;

    // The asset from its JSON text; throws nlohmann::json::exception when the text is damaged, a
    // step's map is not ten rows of at least ten characters, a piece is not a list of texts, or
    // fewer than five steps are given.
    static std::shared_ptr<WoodenblockGuidData> FromJson(const std::string& text);
    // The asset from the built-in resources, or nullptr (with an error line) when it is missing or
    // damaged.
    static std::shared_ptr<WoodenblockGuidData> Load();
};
