// One tutorial step of the wooden-block mode: a prepared board and the pieces of the three slots.
#pragma once
#include <string>
#include <vector>

struct WoodenblockGuidStepData {
    // Ten rows, top row first; '5' an empty cell, '4' a block, anything else a blocked cell.
    std::vector<std::string> GuidMap;
    // The pieces of slots 0, 1 and 2: five rows, top first, '0' empty; fewer than five rows leave
    // the slot empty.
    std::vector<std::string> woodenBlockPuzzleData_L;
    std::vector<std::string> woodenBlockPuzzleData_M;
    std::vector<std::string> woodenBlockPuzzleData_R;
};
