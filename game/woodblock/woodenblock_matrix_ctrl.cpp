/*
 * Runs the wooden-block board by keeping scene objects (ground tiles, block views, pieces in their
 * slots) in step with a data model that holds the cells, the score and the stored pieces. Init
 * builds the grid of holders, loads the record and registers the states. Each frame the current
 * state updates first, then the queued actions run. In the Game state a frame picks a piece up,
 * drags it or releases it. Dragging only fills highlight lists, which are painted and emptied at
 * the end of that update. A drop changes the model, clears full lines, scores, empties the slot
 * and deals a new set once no piece is left.
 */
#include "game/woodblock/woodenblock_matrix_ctrl.h"

#include <algorithm>
#include <array>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/features/custom_vibration.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"
#include "game/woodblock/game_audio_mgr.h"
#include "game/woodblock/touch_x.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "game/woodblock/woodblock_drag.h"
#include "game/woodblock/woodenblock_guid_data.h"
#include "game/woodblock/woodenblock_puzzle_data.h"
#include "game/woodblock/woodenblock_puzzle_draw.h"
#include "game/woodblock/board/woodenblock_setting_data.h"

using Halvane::Game::EventID;

namespace {

constexpr int kPiece = WoodenBlockPuzzleData::Size;
// Cleared blocks fly off this long after the drop.
constexpr float kClearDelaySeconds = 0.3f;
// The block views of a drop glide onto their cells in this time.
constexpr float kSettleSeconds = 0.3f;

}  // namespace

// The enum value indexes the table, so the names must stay in the enum's order: value 1 gives
// "Game", and a value of 6 or more gives an empty name. These texts are also the keys under which
// Init registers the states, ChangeFsmState selects them and IsCanExit compares them.
std::string_view WoodenCtrlFsmStateName(WoodenCtrlFsmState state) {
    static constexpr std::array<std::string_view, 6> kNames = {"Guid",        "Game", "Over",
                                                               "OverWaiting", "Wait", "Bomb"};
    const auto index = static_cast<size_t>(state);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// ---- Start and the per-frame step ----

void WoodenblockMatrixCtrl::Init() {
    if (WoodMainPanel* hud = m_MainGamePanel.get()) hud->CloseLoadImg();
    Keep(Velorn::Listen(EventID::OnLosePanelClick,
                        Velorn::OnEvent(this, &WoodenblockMatrixCtrl::OnLosePanelClick)));
    Keep(Velorn::Listen(EventID::OnGuidPuss, Velorn::OnEvent(this, &WoodenblockMatrixCtrl::OnGuidPuss)));
    Keep(
        Velorn::Listen(EventID::OnMapSettings, Velorn::OnEvent(this, &WoodenblockMatrixCtrl::OnMapSettings)));
    m_MyBoxCollider = GetComponent<engine::BoxCollider>();
    m_MyWoodenblockMatrixData = WoodenblockMatrixData::S();

    // When the asset is missing this list is not filled, and GenerateOnePuzzles returns null for
    // every index outside it.
    if (auto shapes = WoodenblockPuzzleData::Load())
        m_WoodenBlockPuzzleDataPres = shapes->m_WoodenBlockPuzzleDataPres;
    if (auto steps = WoodenblockGuidData::Load())
        m_WoodenblockGuidStepData = steps->m_WoodenBlockPuzzleDataPres;

    engine::GameObject* pool = engine::GameObject::Create("Block_Pool", gameObject());
    pool->transform()->localPosition(engine::Vector3::zero());
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            engine::GameObject* holder =
                engine::GameObject::Create("Block_" + std::to_string(x) + "_" + std::to_string(y), pool);
            // Holders sit at cell centres: cell (3, 7) is at local (3.5, 7.5). The board's own
            // position is therefore the outer corner of cell (0, 0), the same origin that
            // CellUnder hands to the model.
            holder->transform()->localPosition(
                {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0});
            m_BloclParents[x][y] = holder;
            // Without a tile template the holder is still made, since block views need it as a
            // parent. Its tile reference stays empty, and the highlight pass skips it.
            if (!m_GroundObj) continue;
            // Half a unit behind the blocks.
            engine::GameObject* ground = engine::GameObject::Instantiate(m_GroundObj.get(), holder);
            ground->transform()->localPosition({0, 0, 0.5f});
            ground->SetActive(true);
            m_GroundMats[x][y] = ground->GetComponent<WoodenBlockGround>();
        }
    }
    // Prepares each template before a piece can be made from it: DealNewSet and GenerateOnePuzzles
    // read this same list.
    for (WoodenBlockPuzzleData& shape : m_WoodenBlockPuzzleDataPres)
        shape.SetStringToData();
    m_MyWoodenblockMatrixData->LoadData();
    if (Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData())
        record->SetSonGuidNum(0);  // an interrupted tutorial step restarts at its first sub-step
    // Nothing in this setup has listed a tile or a block, so these two calls switch every
    // highlight off.
    HightLightGroundAndClear();
    HightLightBlockAndClear();

    // Registers a state under its table name. A handler given as nullptr stays null instead of
    // being wrapped, so a state may lack an enter, update or exit step, as Bomb has only an
    // update.
    auto state = [this](WoodenCtrlFsmState s, void (WoodenblockMatrixCtrl::*enter)(),
                        void (WoodenblockMatrixCtrl::*update)(), void (WoodenblockMatrixCtrl::*exit)()) {
        m_FSM.AddState(std::string(WoodenCtrlFsmStateName(s)),
                       enter ? Halvane::Game::FSMStateEventDg(this, enter) : nullptr,
                       update ? Halvane::Game::FSMStateEventDg(this, update) : nullptr,
                       exit ? Halvane::Game::FSMStateEventDg(this, exit) : nullptr, false);
    };
    using C = WoodenblockMatrixCtrl;
    state(WoodenCtrlFsmState::Guid, &C::EnterGuid, &C::UpdateGuid, nullptr);
    state(WoodenCtrlFsmState::Game, &C::EnterGame, &C::UpdateGame, nullptr);
    state(WoodenCtrlFsmState::Over, &C::EnterOver, nullptr, &C::ExitShowingButtons);
    state(WoodenCtrlFsmState::Bomb, nullptr, &C::UpdateBomb, nullptr);
    state(WoodenCtrlFsmState::OverWaiting, &C::EnterOverWaiting, nullptr, &C::ExitShowingButtons);
    state(WoodenCtrlFsmState::Wait, &C::EnterWait, nullptr, &C::ExitShowingButtons);

    LoacStatByGuid();
    if (MapCameraInit* camera = m_MapCameraInit.get()) camera->SetPosition();
    if (WoodMainPanel* hud = m_MainGamePanel.get()) hud->Init();
    engine::PlayerPrefs::SetInt("GuidHandShowInThisTime", 0);
    Velorn::EventSystem::S()->Send(EventID::OnWoodGameStart,
                                   engine::ObjectArray{m_MyWoodenblockMatrixData->CurScore});
}

// The state goes first, so an action it queues during its update runs in this same frame, after
// the state's update has returned.
void WoodenblockMatrixCtrl::Update() {
    m_FSM.Update();
    RunActionsLeftForTheEnd();
}

void WoodenblockMatrixCtrl::RunActionsLeftForTheEnd() {
    // Taken out first: an action that leaves another one (or changes the state) keeps it for the
    // next step instead of losing it.
    std::vector<Action> due = std::move(m_ActionDoInNext);
    // A moved-from vector has no guaranteed content. Clearing it makes sure that the queue is
    // empty before the first action can add to it.
    m_ActionDoInNext.clear();
    for (const Action& action : due) {
        if (action) action();
    }
}

// Selects the next state and throws away the actions still queued, keeping only the one passed in,
// if there is one. Called from inside a running action it does not cut off that batch, because
// RunActionsLeftForTheEnd has already moved the batch into a local list.
void WoodenblockMatrixCtrl::ChangeFsmState(WoodenCtrlFsmState state, Action actionDoInNext) {
    m_FSM.SetNextState(std::string(WoodenCtrlFsmStateName(state)), false, false);
    m_ActionDoInNext.clear();
    if (actionDoInNext) m_ActionDoInNext.push_back(std::move(actionDoInNext));
    // The change is announced a frame later. The lambda captures nothing, so the suspended
    // coroutine holds no pointer to this controller.
    StartCoroutine([]() -> engine::Routine {
        co_await engine::WaitForFrame{};
        Velorn::EventSystem::S()->Send(EventID::OnGameStateChange);
    }());
}

// Adds to the queue where ChangeFsmState replaces it. An action queued by a state's update runs in
// the same frame; one queued by another action waits for the next frame. An empty action is
// dropped.
void WoodenblockMatrixCtrl::DoActionInNextUpdatye(Action action) {
    if (action) m_ActionDoInNext.push_back(std::move(action));
}

bool WoodenblockMatrixCtrl::IsCanExit() const {
    const std::string& name = m_FSM.GetCurrState();
    return name == WoodenCtrlFsmStateName(WoodenCtrlFsmState::Game) ||
           name == WoodenCtrlFsmStateName(WoodenCtrlFsmState::Bomb);
}

// Takes viewport points and places the slot anchors in the world. The depth is the negated z of
// the camera-setup object: at z -12, each anchor goes 12 units along the ray through its point.
// The shorter of the two lists decides how many anchors move.
void WoodenblockMatrixCtrl::SetPuzzleHome(const std::vector<engine::Vector3>& pos) {
    engine::Camera* camera = engine::Camera::main();
    MapCameraInit* board = m_MapCameraInit.get();
    if (!camera || !board) return;
    const float depth = -board->transform()->position().z;
    for (size_t i = 0; i < pos.size() && i < m_PuzzleParents.size(); ++i) {
        if (engine::Transform* anchor = m_PuzzleParents[i].get())
            anchor->position(camera->ViewportPointToRay(pos[i]).GetPoint(depth));
    }
}

// ---- The board under a point ----

engine::Vector3 WoodenblockMatrixCtrl::origin() const {
    return transform()->position();
}

// Both the point and the origin are world positions, so the grid follows the board object wherever
// it is placed.
Vector2Pos WoodenblockMatrixCtrl::CellUnder(engine::Vector3 rayPos) const {
    return WoodenblockMatrixData::CellUnderPoint(rayPos, origin());
}

// An index out of range gives null, which NewPuzzle accepts: the piece is then created without a
// parent.
engine::Transform* WoodenblockMatrixCtrl::Anchor(int index) const {
    return index >= 0 && index < kAnchorCount ? m_PuzzleParents[static_cast<size_t>(index)].get() : nullptr;
}

// Answers false as long as no model is set, so a piece cannot be dropped before Init has fetched
// it.
bool WoodenblockMatrixCtrl::isPuzzleCanGetDown(engine::Vector3 rayPos,
                                               const WoodenBlockPuzzleData& data) const {
    const Vector2Pos cell = CellUnder(rayPos);
    return m_MyWoodenblockMatrixData && m_MyWoodenblockMatrixData->IsPuzzleCanPut(cell.x, cell.y, data);
}

// Moves the piece's block views onto the board's holders and then writes its mask into the model.
// The piece still lists those views afterwards, so the caller has to end it with ClearSelf, which
// forgets them, and not with DestroySelf, which would release blocks that the board now owns.
void WoodenblockMatrixCtrl::PutDownPuzzle(engine::Vector3 rayPos, WoodenBlockPuzzle* piece) {
    if (!piece || !m_MyWoodenblockMatrixData) return;
    const Vector2Pos c = CellUnder(rayPos);
    const auto& views = piece->WoodenBlockBases();
    size_t k = 0;
    piece->WoodenBlockPuzzleData().ForEachBlockCell(c.x, c.y, [&](int x, int y) {
        // The k-th filled cell belongs to the k-th view, because GenerateBlocks builds the views
        // in mask order. The counter moves on before any test can skip a cell, so the pairing
        // holds: if the second of three cells is skipped, the third still gets views[2].
        const size_t index = k++;
        if (!WoodenblockMatrixData::BoardGrid::Contains(x, y) || index >= views.size()) return;
        WoodenBlockBase* view = views[index].get();
        engine::GameObject* holder = m_BloclParents[x][y].get();
        if (!view || !holder) return;
        view->gameObject()->SetParent(holder, true);
        m_WoodenBlockBase[x][y] = view;
        engine::tween::LocalMove(view->transform(), engine::Vector3::zero(), kSettleSeconds)
            ->SetEase(engine::tween::Ease::OutQuad);
    });
    m_MyWoodenblockMatrixData->PutSownPuzzle(c.x, c.y, piece->WoodenBlockPuzzleData());
}

// Only lists the tiles under the piece; HightLightGroundAndClear paints them and empties the list.
// The call has to be repeated each frame for the highlight to last.
void WoodenblockMatrixCtrl::HighLightGround(engine::Vector3 rayPos, const WoodenBlockPuzzleData& data) {
    const Vector2Pos c = CellUnder(rayPos);
    data.ForEachBlockCell(c.x, c.y, [&](int x, int y) {
        if (WoodenblockMatrixData::BoardGrid::Contains(x, y))
            m_GroundMatsHighLight.push_back(m_GroundMats[x][y]);
    });
}

// The result replaces the previous list, so only the latest position tested is shown.
void WoodenblockMatrixCtrl::HighLightBlock(engine::Vector3 rayPos, WoodenBlockPuzzle* piece) {
    if (!piece || !m_MyWoodenblockMatrixData) return;
    const Vector2Pos c = CellUnder(rayPos);
    m_BlockGroupHighLight =
        m_MyWoodenblockMatrixData->TestEliminateBlocks(c.x, c.y, piece->WoodenBlockPuzzleData());
}

// Lists the tiles of the suggested spot for the held piece. They go into a list of their own,
// apart from the tiles under the drag, because the hint is shown as an effect (SetFX) and a tile
// may carry both marks at once.
void WoodenblockMatrixCtrl::HightLightBestPos() {
    WoodenBlockPuzzle* piece = heldPuzzle();
    if (!piece) return;
    const Vector2Pos s = m_MyWoodenblockMatrixData->GetBestPuzzlePos(piece->WoodenBlockPuzzleData());
    // A y of -1 means that there is no spot to suggest.
    if (s.y == -1) return;
    piece->WoodenBlockPuzzleData().ForEachBlockCell(s.x, s.y, [&](int x, int y) {
        if (WoodenblockMatrixData::BoardGrid::Contains(x, y)) m_HighLightGround.push_back(m_GroundMats[x][y]);
    });
}

// Sets both marks on every tile, on or off, so a tile that left the lists loses its mark without
// anyone remembering the previous frame. Emptying the lists at the end makes each frame's
// highlight start from nothing.
void WoodenblockMatrixCtrl::HightLightGroundAndClear() {
    auto listed = [](const std::vector<engine::Ref<WoodenBlockGround>>& list, const WoodenBlockGround* tile) {
        return std::find(list.begin(), list.end(), tile) != list.end();
    };
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            WoodenBlockGround* tile = m_GroundMats[x][y].get();
            if (!tile) continue;
            if (listed(m_GroundMatsHighLight, tile))
                tile->OpenHightLightGround();
            else
                tile->CloseHightLightGround();
            if (listed(m_HighLightGround, tile))
                tile->SetFX();
            else
                tile->CloseFx();
        }
    }
    m_GroundMatsHighLight.clear();
    m_HighLightGround.clear();
}

// Switches every block off first and then the listed ones on. In the opposite order the sweep
// would wipe out the marks just set.
void WoodenblockMatrixCtrl::HightLightBlockAndClear() {
    for (const auto& column : m_WoodenBlockBase) {
        for (const engine::Ref<WoodenBlockBase>& view : column) {
            if (WoodenBlockBase* block = view.get()) block->HighLightSelf(false);
        }
    }
    for (const WoodenblockCell& cell : m_BlockGroupHighLight) {
        if (!cell || !WoodenblockMatrixData::BoardGrid::Contains(cell->x, cell->y)) continue;
        if (WoodenBlockBase* block = m_WoodenBlockBase[cell->x][cell->y].get()) block->HighLightSelf(true);
    }
    m_BlockGroupHighLight.clear();
}

// ---- Slots and views ----

bool WoodenblockMatrixCtrl::IsAllPuzzleCanDrop() {
    // Tells whether at least one piece still fits, not whether all do: with three pieces of which
    // one fits, the result is true. The loop does not stop at the first fit, because each piece
    // also has to receive its own dead flag for shading. With no piece in the slots the result is
    // false, which UpdateGame treats as a lost game.
    bool anyFits = false;
    for (const engine::Ref<WoodenBlockPuzzle>& slot : m_WoodenBlockPuzzleCurLst) {
        WoodenBlockPuzzle* piece = slot.get();
        if (!piece) continue;
        const bool dead = m_MyWoodenblockMatrixData->IsDead(piece->WoodenBlockPuzzleData());
        piece->DarkAllBlock(dead);
        anyFits = anyFits || !dead;
    }
    return anyFits;
}

bool WoodenblockMatrixCtrl::IsNoPuzzle() const {
    return std::none_of(m_WoodenBlockPuzzleCurLst.begin(), m_WoodenBlockPuzzleCurLst.end(),
                        [](const engine::Ref<WoodenBlockPuzzle>& slot) { return static_cast<bool>(slot); });
}

// Pieces come in slot order with the empty slots left out, so a position in this list is not a
// slot number: with slot 0 empty, entry 0 is the piece of slot 1.
std::vector<WoodenBlockPuzzle*> WoodenblockMatrixCtrl::GetPuzzlesList() const {
    std::vector<WoodenBlockPuzzle*> pieces;
    for (const engine::Ref<WoodenBlockPuzzle>& slot : m_WoodenBlockPuzzleCurLst) {
        if (WoodenBlockPuzzle* piece = slot.get()) pieces.push_back(piece);
    }
    return pieces;
}

// Rebuilds all views from the model: block views on the board first, then the pieces in the slots.
// The old objects are removed in the process, so it can be called again on a board already in use.
void WoodenblockMatrixCtrl::LoadBlocksFromMatrixData() {
    const WoodenblockMatrixData::BoardGrid& board = m_MyWoodenblockMatrixData->WoodenblockMatrixGroups();
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            if (WoodenBlockBase* old = m_WoodenBlockBase[x][y].get())
                engine::Object::Destroy(old->gameObject());
            // Reset before the checks below, so that a cell which gets no new block does not keep
            // a reference to the destroyed one.
            m_WoodenBlockBase[x][y] = nullptr;
            const WoodenblockCell& cell = board(x, y);
            engine::GameObject* holder = m_BloclParents[x][y].get();
            if (!cell || cell->MyMatrixGroupState() != MatrixGroupState::Block || !holder || !m_WoodBlockPre)
                continue;
            engine::GameObject* copy = engine::GameObject::Instantiate(m_WoodBlockPre.get(), holder);
            copy->SetActive(true);
            copy->transform()->localPosition(engine::Vector3::zero());
            WoodenBlockBase* view = copy->GetComponent<WoodenBlockBase>();
            if (!view) continue;
            view->Init();
            view->SetShadowLayerIsOnUi(false);
            m_WoodenBlockBase[x][y] = view;
        }
    }
    for (engine::Ref<WoodenBlockPuzzle>& slot : m_WoodenBlockPuzzleCurLst) {
        if (WoodenBlockPuzzle* piece = slot.get()) piece->ClearSelf();
        slot = nullptr;
    }
    const auto& stored = m_MyWoodenblockMatrixData->Puzzles();
    // A record with fewer stored pieces than slots is accepted; the remaining slots stay empty.
    for (int k = 0; k < kSlotCount && static_cast<size_t>(k) < stored.size(); ++k) {
        if (!stored[k]) continue;
        WoodenBlockPuzzleData mask;
        for (int i = 0; i < kPiece; ++i) {
            for (int j = 0; j < kPiece; ++j) {
                const WoodenblockCell& cell = (*stored[k])(i, j);
                // A mask cell counts as filled in any state but Null, whereas the board loop above
                // makes a view only for the Block state.
                mask.PuzzleData()[i][j] = cell && cell->MyMatrixGroupState() != MatrixGroupState::Null;
            }
        }
        WoodenBlockPuzzle* piece = NewPuzzle(mask, Anchor(k));
        if (!piece) continue;
        piece->GenerateBlocks();
        m_WoodenBlockPuzzleCurLst[static_cast<size_t>(k)] = piece;
    }
}

// Copies the slots into the model and has the model store itself. It does not call GameDataMgr's
// Save; GeneratePuzzles and UpdateGame do that after dealing a new set.
void WoodenblockMatrixCtrl::SavePuzsle() {
    std::vector<WoodenblockMatrixData::PuzzleSlot>& slots = m_MyWoodenblockMatrixData->Puzzles();
    if (slots.size() < static_cast<size_t>(kSlotCount)) slots.resize(kSlotCount);
    for (int k = 0; k < kSlotCount; ++k) {
        WoodenBlockPuzzle* piece = m_WoodenBlockPuzzleCurLst[static_cast<size_t>(k)].get();
        if (!piece) {
            // An emptied slot is written as empty too; otherwise the record would bring back a
            // piece that has already been placed or removed.
            slots[static_cast<size_t>(k)] = WoodenblockMatrixData::PuzzleSlot();
            continue;
        }
        // A turn made under the rotator is paid for only when a piece of the set is dropped; until
        // then the record keeps the orientation the piece was drawn with, so that neither a cancel
        // nor a restart gives a turn for free.
        const WoodenBlockPuzzleData& kept = piece->BlockPopState() == WoodenBlockPuzzle::kPopRotate
                                                ? piece->m_OrginWoodenBlockPuzzleData
                                                : piece->WoodenBlockPuzzleData();
        slots[static_cast<size_t>(k)] =
            WoodenblockMatrixData::PuzzleSlot(WoodenblockMatrixData::MakePuzzleGrid(kept.PuzzleData()));
    }
    m_MyWoodenblockMatrixData->SaveData();
}

// Makes a piece from the scene template and gives it its mask, but builds no block views. The
// caller can still mirror or turn the mask and then has to call GenerateBlocks. The result is null
// when the template is unset or its copy has no piece component.
WoodenBlockPuzzle* WoodenblockMatrixCtrl::NewPuzzle(const WoodenBlockPuzzleData& mask,
                                                    engine::Transform* home) {
    if (!m_WoodenBlockPuzzlPre) return nullptr;
    engine::GameObject* copy =
        engine::GameObject::Instantiate(m_WoodenBlockPuzzlPre.get(), home ? home->gameObject() : nullptr);
    copy->SetActive(true);
    copy->transform()->localPosition(engine::Vector3::zero());
    WoodenBlockPuzzle* piece = copy->GetComponent<WoodenBlockPuzzle>();
    if (piece) piece->Init(mask, home);
    return piece;
}

// Builds one drawn piece from a template index, returning null for an index outside the list. A
// mirror value of 0 is the one that mirrors. With mirror 0 and rotate 3 the mask is mirrored once
// and then turned three times; swapping the two steps could give another orientation.
WoodenBlockPuzzle* WoodenblockMatrixCtrl::GenerateOnePuzzles(int numCount, int mirror, int rotate,
                                                             engine::Transform* partent) {
    if (numCount < 0 || static_cast<size_t>(numCount) >= m_WoodenBlockPuzzleDataPres.size()) return nullptr;
    WoodenBlockPuzzle* piece = NewPuzzle(m_WoodenBlockPuzzleDataPres[static_cast<size_t>(numCount)], partent);
    if (!piece) return nullptr;
    if (mirror == 0) piece->MirrorPuzzle();
    for (int turn = 0; turn < rotate; ++turn)
        piece->RotatePuzzle();
    piece->GenerateBlocks();
    // Saved after the mirror and turns, so that cancelling the rotator returns to the piece as it
    // was dealt and not to the bare template.
    piece->SaveOrginWoodenBlockPuzzleData();
    return piece;
}

// Fills the slots with a newly drawn set. The old references are only dropped, not destroyed, so
// the slots should be empty beforehand; EnterGame and UpdateGame check IsNoPuzzle first.
void WoodenblockMatrixCtrl::DealNewSet() {
    m_WoodenBlockPuzzleCurLst.fill(nullptr);
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::PuzzleRegenerate);
    // The draw receives the current board, so a drop and its cleared lines must be in the model by
    // now. A slot for which no choice comes back stays empty.
    const auto set = WoodenblockPuzzleDraw::DrawSet(m_WoodenBlockPuzzleDataPres, *m_MyWoodenblockMatrixData);
    for (int i = 0; i < kSlotCount; ++i) {
        const auto& choice = set[static_cast<size_t>(i)];
        if (!choice) continue;
        WoodenBlockPuzzle* piece =
            GenerateOnePuzzles(choice->templateIndex, choice->mirror, choice->rotate, Anchor(i));
        if (!piece) continue;
        piece->GenerateBlocks();
        m_WoodenBlockPuzzleCurLst[static_cast<size_t>(i)] = piece;
    }
}

void WoodenblockMatrixCtrl::GeneratePuzzles() {
    DealNewSet();
    // The set goes into the slots first, so that the file written holds it and a restart deals
    // exactly this set.
    SavePuzsle();
    Halvane::Game::GameDataMgr::S()->Save();
}

void WoodenblockMatrixCtrl::SendPuzzleDown() {
    // Passes a pointer to the slot array itself, not a copy, so a listener reads the slots as they
    // are at the time it looks.
    Velorn::EventSystem::S()->Send(EventID::OnPuzzleDown, engine::ObjectArray{&m_WoodenBlockPuzzleCurLst});
}

void WoodenblockMatrixCtrl::ShowButtons(bool isShow) {
    if (WoodMainPanel* hud = m_MainGamePanel.get()) hud->ShowButtons(isShow);
}

// ---- The Game and Wait states ----

void WoodenblockMatrixCtrl::EnterGame() {
    // Deals only when all slots are empty. Pieces restored from the record, or left over from
    // before a Wait state, stay in play.
    if (IsNoPuzzle()) GeneratePuzzles();
    SendPuzzleDown();
    Velorn::EventSystem::S()->Send(EventID::OnGameRestart);
}

void WoodenblockMatrixCtrl::EnterWait() {
    for (WoodenBlockPuzzle* piece : GetPuzzlesList())
        piece->BackToHome();
    ShowButtons(false);
}

void WoodenblockMatrixCtrl::ExitShowingButtons() {
    ShowButtons(true);
}

// Starts holding a piece only when the touch that has just begun hits an object with a piece
// component. Any other touch leaves the held piece unset, and UpdateGame tries again next frame.
void WoodenblockMatrixCtrl::TakePieceUnderFinger() {
    const std::optional<Halvane::Game::TouchStateX> touch = Halvane::Game::TouchX::GetTouchBegan(true);
    if (!touch) return;
    if (engine::GameObject* target = touch->target.get()) {
        if (WoodenBlockPuzzle* piece = target->GetComponent<WoodenBlockPuzzle>()) {
            woodblock_drag::Take(piece->transform());
            m_WoodenBlockPuzzle = piece;
        }
    }
}

// One frame of holding; a piece must be held. Until the press lasts longer than kTapSeconds the
// piece does not move, so a short press can still end as a tap. After that it follows the finger
// and lists its highlights wherever it could be dropped.
void WoodenblockMatrixCtrl::DragHeldPiece(bool withHint) {
    WoodenBlockPuzzle* piece = heldPuzzle();
    m_PuzzleDataPressTime += engine::Time::deltaTime();
    if (m_PuzzleDataPressTime <= kTapSeconds) return;
    piece->MoveWithTouch(Halvane::Game::TouchX::curTouchPosition());
    if (piece->IsCanGetDown()) {
        piece->HighLightGround();
        piece->HighLightBlock();
    }
    if (!withHint) return;
    const size_t spots =
        m_MyWoodenblockMatrixData->GetAllPosCanPutDown(piece->WoodenBlockPuzzleData()).size();
    // The hint comes sooner the fewer spots there are: with 2 spots after 0.2 seconds, with 12
    // after 5 seconds, with 31 or more not at all.
    if ((spots <= 2 && m_PuzzleDataPressTime > 0.2f) ||
        (spots >= 3 && spots <= 30 && m_PuzzleDataPressTime > 5.0f))
        HightLightBestPos();
}

// What a tap does depends on the piece's prop state: it turns the piece, removes it, or in the
// normal state does nothing.
void WoodenblockMatrixCtrl::TapHeldPiece() {
    WoodenBlockPuzzle* piece = heldPuzzle();
    for (engine::Ref<WoodenBlockPuzzle>& slot : m_WoodenBlockPuzzleCurLst) {
        if (slot.get() != piece) continue;
        if (piece->BlockPopState() == WoodenBlockPuzzle::kPopRotate) {
            piece->RotatePuzzle();
            // RotatePuzzle changes the mask alone, so the views have to be rebuilt to show the
            // turn.
            piece->GenerateBlocks();
            GameAudioMgr::S()->PlayOneShot(GameAudioClips::Pop_Rotate);
        } else if (piece->BlockPopState() == WoodenBlockPuzzle::kPopRemove) {
            piece->DestroySelf();
            slot = nullptr;
            GameAudioMgr::S()->PlayOneShot(GameAudioClips::Pop_Bom);
        }
    }
}

// Clears the full lines in the model at once, but lets the views fly off only after the delay.
// That delay equals the settle time of 0.3 seconds, so the blocks just dropped can glide onto
// their cells first. Returns the number of lines for the score.
int WoodenblockMatrixCtrl::ClearFullLines() {
    Velorn::CustomVibration::Vibrate();
    int lines = 0, cells = 0;
    const std::vector<WoodenblockCell> cleared = m_MyWoodenblockMatrixData->EliminateBlocks(lines, cells);
    // Kept as references for the timer: a view that has gone during the delay reads as null there
    // and is skipped.
    std::vector<engine::Ref<WoodenBlockBase>> views;
    for (const WoodenblockCell& cell : cleared) {
        cell->DestroyBlock();
        if (!WoodenblockMatrixData::BoardGrid::Contains(cell->x, cell->y)) continue;
        if (WoodenBlockBase* view = m_WoodenBlockBase[cell->x][cell->y].get()) views.emplace_back(view);
    }
    Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Scale(
        Velorn::Run<int>::Guarded(this,
                                  [views](int) {
                                      GameAudioMgr::S()->PlayOneShot(GameAudioClips::PuzzleEliminate);
                                      for (const auto& view : views) {
                                          if (WoodenBlockBase* block = view.get()) block->DestroySelf();
                                      }
                                  }),
        kClearDelaySeconds)));
    return lines;
}

// Ends a hold in one of three ways. A press of at most kTapSeconds is a tap, a piece that does not
// fit goes home, and otherwise it is dropped. The tap test comes first, so a short press never
// drops a piece. A piece must be held.
WoodenblockMatrixCtrl::Release WoodenblockMatrixCtrl::ReleaseHeldPiece(bool scores) {
    WoodenBlockPuzzle* piece = heldPuzzle();
    if (m_PuzzleDataPressTime <= kTapSeconds) {
        TapHeldPiece();
        return Release::Tap;
    }
    if (!piece->IsCanGetDown()) {
        piece->BackToHome();
        GameAudioMgr::S()->PlayOneShot(GameAudioClips::PuzzleReturn);
        return Release::Return;
    }
    piece->PutAllBlockDown();
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::PuzzleDown);
    // Counted before ClearSelf below, which empties the list of views that this number is taken
    // from.
    const int blocks = piece->GetBlockcount();
    // Asked only after the piece is down, since its cells may be the ones that complete a line.
    // Without a full line the count is 0, and the score is worked out from the blocks alone.
    const int lines = m_MyWoodenblockMatrixData->IsCanEliminate() ? ClearFullLines() : 0;
    if (scores) {
        const int gain = CalculateScore(lines, blocks);
        m_MyWoodenblockMatrixData->CurScore += gain;
        // Listeners receive the new total, the gain of this drop and the line count, in that
        // order.
        Velorn::EventSystem::S()->Send(EventID::OnEliminateBlocks,
                                       engine::ObjectArray{m_MyWoodenblockMatrixData->CurScore, gain, lines});
    }
    for (engine::Ref<WoodenBlockPuzzle>& slot : m_WoodenBlockPuzzleCurLst) {
        if (slot.get() != piece) continue;
        // ClearSelf and not DestroySelf: the block views are on the board now and must outlive the
        // piece.
        piece->ClearSelf();
        slot = nullptr;
    }
    return Release::Drop;
}

// Plays the first remaining piece without a finger. It is placed over the chosen cell and marked
// as held, and the release branch of the next frame does the real drop, so scoring and saving
// follow the usual path.
void WoodenblockMatrixCtrl::QuickDrop(bool best) {
    const std::vector<WoodenBlockPuzzle*> pieces = GetPuzzlesList();
    if (pieces.empty()) return;
    WoodenBlockPuzzle* piece = pieces.front();
    m_WoodenBlockPuzzle = piece;
    const WoodenBlockPuzzleData& mask = piece->WoodenBlockPuzzleData();
    const Vector2Pos s = best ? m_MyWoodenblockMatrixData->GetBestPuzzlePos(mask)
                              : m_MyWoodenblockMatrixData->GetWorstPuzzlePos(mask);
    const engine::Vector3 b = origin();
    // Half a unit leads to the cell centre, and 5 units less in z puts the piece in front of the
    // board. With the board at (0, 0, 0) and cell (2, 5) the piece goes to (2.5, 5.5, -5).
    piece->transform()->position(
        {b.x + static_cast<float>(s.x) + 0.5f, b.y + static_cast<float>(s.y) + 0.5f, b.z - 5});
    piece->transform()->localScale(engine::Vector3::one());
    // The next frame sees a long press released: a drop there.
    m_PuzzleDataPressTime += 1;
}

// One frame of play with three cases: nothing held, held with the finger down, and held with the
// finger lifted. Highlights, the chest countdown and the check for a lost game follow in every
// case.
void WoodenblockMatrixCtrl::UpdateGame() {
    if (!heldPuzzle()) {
        // Reset for as long as nothing is held, so each new hold is timed from 0.
        m_PuzzleDataPressTime = 0;
        TakePieceUnderFinger();
        // The quick drops are debug keys like the game's others: a player's keyboard never plays.
        if (engine::Input::GetKey(engine::KeyCode::F) && Halvane::Game::DebugKeys::Enabled())
            isUseQuicDown = true;
        if (isUseQuicDown) {
            // Taken back before the drop, so one request plays one piece.
            isUseQuicDown = false;
            QuickDrop(true);
        }
        if (engine::Input::GetKey(engine::KeyCode::C) && Halvane::Game::DebugKeys::Enabled()) QuickDrop(false);
    } else if (Halvane::Game::TouchX::GetTouchStay()) {
        DragHeldPiece(true);
    } else {
        ReleaseHeldPiece(true);
        // Sent twice on purpose of order: listeners first see the slots as the release left them,
        // and after the possible deal they see the new set.
        SendPuzzleDown();
        const bool newSet = IsNoPuzzle();
        if (newSet) DealNewSet();
        SendPuzzleDown();
        m_MyWoodenblockMatrixData->SaveData();
        SavePuzsle();
        // Written once the new set is in the slots: a restart deals this set, not the piece just
        // placed.
        if (newSet) Halvane::Game::GameDataMgr::S()->Save();
        // Let go last, because the release needs the held piece. The next frame then goes to the
        // branch that looks for a new touch.
        m_WoodenBlockPuzzle = nullptr;
    }
    HightLightGroundAndClear();
    HightLightBlockAndClear();
    if (Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown <= 0) {
        // Replaces whatever is queued instead of adding to it. The switch to Wait is left to the
        // queue, so the state does not change in the middle of its own update.
        m_ActionDoInNext.assign(1, Action::Guarded(this, [this] {
                                    Halvane::Game::TreasureChestDataMgr::S()->ResetTimer();
                                    Velorn::EventSystem::S()->Send(EventID::CollectTreasure);
                                    Velorn::UIMgr::S()->OpenPanel(Halvane::Game::UIID::TreasureChestPanel);
                                    ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
                                }));
    }
    // Checked every frame, not only after a drop, since a turned or removed piece can change the
    // answer. The call also refreshes the shading of the pieces.
    if (!IsAllPuzzleCanDrop()) {
        // A chest due in the same frame waits: its countdown stays at 0 and is seen again later.
        m_ActionDoInNext.assign(1, Action::Guarded(this, [this] {
                                    ChangeFsmState(WoodenCtrlFsmState::OverWaiting, nullptr);
                                    Velorn::EventSystem::S()->Send(EventID::OnGameFailure);
                                    engine::Debug::Log("你输了");
                                }));
    }
}
