// One cell of the wooden-block board or of a stored piece: its own coordinates and what it holds.
// Board cells are shared objects: the board model and the saved player record hold the same ones,
// so a change of a cell is in the record at its next save. Saved under the keys "x", "y" and
// "MyMatrixGroupState".
#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

enum class MatrixGroupState : int {
    Null = 0,       // empty; a piece may cover it
    Block = 1,      // holds a block
    CantPlace = 2,  // never covered, and its row and column never count as full
};

class WoodenblockMatrixGroup {
  public:
    int x = 0;
    int y = 0;

    void Init(MatrixGroupState state, int x, int y) {
        m_MatrixGroupState = state;
        this->x = x;
        this->y = y;
    }
    void Init(bool isContan, int x, int y) {
        Init(isContan ? MatrixGroupState::Block : MatrixGroupState::Null, x, y);
    }

    MatrixGroupState MyMatrixGroupState() const { return m_MatrixGroupState; }
    void MyMatrixGroupState(MatrixGroupState state) { m_MatrixGroupState = state; }

    void PutBlockDown() { m_MatrixGroupState = MatrixGroupState::Block; }
    void DestroyBlock() { m_MatrixGroupState = MatrixGroupState::Null; }
    bool CheckIsNullBlock() const { return m_MatrixGroupState == MatrixGroupState::Null; }

    // A new cell in that state at (x, y).
    static std::shared_ptr<WoodenblockMatrixGroup> Make(MatrixGroupState state, int x, int y) {
        auto cell = std::make_shared<WoodenblockMatrixGroup>();
        cell->Init(state, x, y);
        return cell;
    }

  private:
    MatrixGroupState m_MatrixGroupState = MatrixGroupState::Null;
};

using WoodenblockCell = std::shared_ptr<WoodenblockMatrixGroup>;
using WoodenblockCellList = std::vector<WoodenblockCell>;

void to_json(nlohmann::json& j, const WoodenblockMatrixGroup& cell);
void from_json(const nlohmann::json& j, WoodenblockMatrixGroup& cell);
