/*
 * Renders the wooden-block game into the console's snapshot by reading the live controller, its
 * model and the camera. BoardText builds the text in one pass, from the heading down to the finger
 * positions for a drag; LessonPress then adds at most one target with its guide line. The two look
 * up their objects separately, so an empty board text does not hold back the lesson's press.
 */
#include "app/wood_board_view.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "app/tap_probe.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/wood_game_scene.h"
#include "game/woodblock/wood_main_panel.h"
#include "game/woodblock/woodblock_drag.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace app {

namespace {

constexpr int kSize = WoodenblockMatrixCtrl::kSize;
constexpr int kPiece = WoodenBlockPuzzleData::Size;

// A missing cell and a state outside the three named ones both read as 'x', so nothing unknown
// passes for a free cell.
char CellChar(const WoodenblockCell& cell) {
    if (!cell) return 'x';
    switch (cell->MyMatrixGroupState()) {
        case MatrixGroupState::Null:
            return '.';
        case MatrixGroupState::Block:
            return '#';
        case MatrixGroupState::CantPlace:
            return 'x';
    }
    return 'x';
}

// Whole pixels, x then y, with halves rounded away from zero; z is dropped.
std::string Point(engine::Vector3 screen) {
    return std::to_string(std::lround(screen.x)) + " " + std::to_string(std::lround(screen.y));
}

// The pieces side by side, their mask rows top first, leaving out rows empty in all of them.
void Pieces(std::ostringstream& out, const WoodenblockMatrixCtrl::PuzzleSlots& slots) {
    for (int y = kPiece - 1; y >= 0; --y) {
        std::string row;
        bool any = false;
        for (const engine::Ref<WoodenBlockPuzzle>& slot : slots) {
            row += "    ";
            for (int x = 0; x < kPiece; ++x) {
                // The mask is indexed column first, [x][y]. An empty slot prints as dots, so the
                // pieces after it keep their place in the row.
                const bool filled = slot && slot->WoodenBlockPuzzleData().PuzzleData()[x][y];
                any = any || filled;
                row += std::string(x ? " " : "") + (filled ? "#" : ".");
            }
        }
        if (any) out << row << "\n";
    }
}

// The HUD's lesson moves on with a press anywhere: one where no button takes the tap.
void LessonPress(CanvasSnapshot& view) {
    auto* hud = engine::GameObject::FindObjectOfType<WoodMainPanel>();
    Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
    if (!hud || !hud->isCanUpdate || !record || record->guidNum != WoodMainPanel::kHudLessonStep) return;
    const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    // The middle of the screen is tried first. When every sample lands on a click handler or on
    // the guide's node, no target is added.
    for (engine::Vector2 point : SamplePoints(screen)) {
        const TapReach reach = ProbeUiTap(point);
        if (reach.clicked || reach.guided) continue;
        view.targets.push_back({"anywhere", point});
        // The target goes in before its line is written, so the size is its number counted from
        // one: with three targets there already, the line says [4].
        view.guide.push_back("(the guide waits for a tap anywhere: [" + std::to_string(view.targets.size()) +
                             "] taps at " + Point({point.x, point.y, 0}) + ")");
        return;
    }
}

std::string BoardText() {
    WoodenblockMatrixCtrl* ctrl = WoodenblockMatrixCtrl::Find();
    engine::Camera* camera = engine::Camera::main();
    // Without a controller, its model or a main camera the text is empty, with no heading either.
    if (!ctrl || !ctrl->m_MyWoodenblockMatrixData || !camera) return {};
    const WoodenblockMatrixData& model = *ctrl->m_MyWoodenblockMatrixData;
    const std::string state = ctrl->m_FSM.GetCurrState();
    std::ostringstream out;
    out << "== WoodGameScene" << (state.empty() ? "" : ": " + state) << " ==\n";
    out << "score " << model.CurScore << "  best " << model.BestScore << "\n";
    out << "    0 1 2 3 4 5 6 7 8 9\n";
    for (int y = kSize - 1; y >= 0; --y) {
        out << " " << y << "  ";
        for (int x = 0; x < kSize; ++x)
            out << CellChar(model.WoodenblockMatrixGroups()(x, y)) << (x + 1 < kSize ? " " : "\n");
    }
    const auto& slots = ctrl->WoodenBlockPuzzleCurLst();
    out << "pieces:\n";
    Pieces(out, slots);
    out << "press a piece at:";
    // The number is the slot's place and not a running count: with the first slot empty the list
    // starts at 2).
    for (size_t k = 0; k < slots.size(); ++k) {
        engine::Transform* home = ctrl->m_PuzzleParents[k].get();
        if (slots[k] && home)
            out << "  " << k + 1 << ") " << Point(camera->WorldToScreenPoint(home->position()));
    }
    if (WoodenBlockBomb* bomb = ctrl->m_BombInHome.get(); bomb && bomb->gameObject()->activeInHierarchy())
        out << "  bomb) " << Point(camera->WorldToScreenPoint(bomb->transform()->position()));
    out << "\n";
    // Where to let go so that the piece's middle block lands on a cell: by column at row 5 and by
    // row at column 5 (the board is seen straight on, so the two hardly depend on each other).
    const engine::Vector3 b = ctrl->transform()->position();
    // The controller's position serves as the board's lower left corner and a cell is one world
    // unit wide, so the added half aims at the cell's middle: column 3, row 5 is b.x + 3.5, b.y +
    // 5.5.
    auto release = [&](int x, int y) {
        return woodblock_drag::FingerPointFor(
            {b.x + static_cast<float>(x) + 0.5f, b.y + static_cast<float>(y) + 0.5f, 0});
    };
    out << "let go over column x:";
    for (int x = 0; x < kSize; ++x)
        out << " " << x << "=" << std::lround(release(x, kSize / 2).x);
    out << "\nlet go over row y:";
    for (int y = 0; y < kSize; ++y)
        out << " " << y << "=" << std::lround(release(kSize / 2, y).y);
    out << "\n";
    return out.str();
}

}  // namespace

void AddWoodBoard(CanvasSnapshot& view) {
    if (!engine::SceneManager::GetSceneByName(Halvane::Game::WoodGameSceneName())) return;
    view.text += BoardText();
    LessonPress(view);
}

}  // namespace app
