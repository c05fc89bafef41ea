// The wooden-block shape asset at the resource path "Data/WoodenblockPuzzleData": the ordered list
// of piece templates, a template's number being its index. Template 0 is the lose view's spare
// piece. Loaded by the mode at its start; the masks are made from the text by SetStringToData.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/woodblock/board/wooden_block_puzzle_data.h"

class WoodenblockPuzzleData : public engine::Asset {
  public:
    static constexpr const char* AssetPath = "Data/WoodenblockPuzzleData";

    std::vector<WoodenBlockPuzzleData> m_WoodenBlockPuzzleDataPres;

    // The asset from its JSON text; throws nlohmann::json::exception when the text is damaged or a
    // template is not five rows of at least five characters.
    static std::shared_ptr<WoodenblockPuzzleData> FromJson(const std::string& text);
    // The asset from the built-in resources, or nullptr (with an error line) when it is missing or
    // damaged.
    static std::shared_ptr<WoodenblockPuzzleData> Load();
};
