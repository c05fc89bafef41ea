// One cell of the wooden-block board (also of a piece), saved inside the player record under the
// keys "x", "y" and "MyMatrixGroupState".
#pragma once
#include <nlohmann/json.hpp>

namespace Halvane::Game {

enum class MatrixGroupState : int { Null = 0, Block = 1, CantPlace = 2 };

class WoodenblockMatrixGroup {
  public:
    void Init(MatrixGroupState state, int x, int y) {
        m_MatrixGroupState = state;
        this->x = x;
        this->y = y;
    }
    MatrixGroupState MyMatrixGroupState() const { return m_MatrixGroupState; }
    void MyMatrixGroupState(MatrixGroupState state) { m_MatrixGroupState = state; }

    int x = 0;
    int y = 0;

  private:
    MatrixGroupState m_MatrixGroupState = MatrixGroupState::Null;
};

void to_json(nlohmann::json& j, const WoodenblockMatrixGroup& cell);
void from_json(const nlohmann::json& j, WoodenblockMatrixGroup& cell);

}  // namespace Halvane::Game
