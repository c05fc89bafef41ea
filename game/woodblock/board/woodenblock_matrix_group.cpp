/*
 * Converts one cell to and from JSON, reading and writing the same three keys.
 */
#include "game/woodblock/board/woodenblock_matrix_group.h"

#include "framework/core/format/json_fields.h"

void to_json(nlohmann::json& j, const WoodenblockMatrixGroup& cell) {
    // The state is saved as its enum number, Block as 1, so renumbering the enum would misread
    // existing saves.
    j = {{"x", cell.x}, {"y", cell.y}, {"MyMatrixGroupState", static_cast<int>(cell.MyMatrixGroupState())}};
}

void from_json(const nlohmann::json& j, WoodenblockMatrixGroup& cell) {
    Velorn::ReadField(j, "x", cell.x);
    Velorn::ReadField(j, "y", cell.y);
    int state = static_cast<int>(cell.MyMatrixGroupState());
    Velorn::ReadField(j, "MyMatrixGroupState", state);
    cell.MyMatrixGroupState(static_cast<MatrixGroupState>(state));
}
