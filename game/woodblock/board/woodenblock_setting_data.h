// The debug map editor's settings: a board and three pieces as toggles, indexed [row][column] with
// row 0 the top row. Made empty; Init() gives an all-false board and three all-false pieces.
#pragma once
#include <array>
#include <vector>

#include "framework/core/modules/data_dirty_handler.h"

class WoodenblockSettingData : public Velorn::DataDirtyHandler {
  public:
    using MapToggles = std::array<std::array<bool, 10>, 10>;
    using PuzzleToggles = std::array<std::array<bool, 5>, 5>;

    MapToggles mapToggles{};
    std::vector<PuzzleToggles> puzzleToggles;
    bool isWithDraw = false;

    void Init() {
        mapToggles = MapToggles{};
        for (int k = 0; k < 3; ++k)
            puzzleToggles.push_back(PuzzleToggles{});
    }
};
