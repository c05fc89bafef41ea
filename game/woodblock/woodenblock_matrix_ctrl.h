// WoodenblockMatrixCtrl: the board controller, the scene component that runs the wooden-block mode.
// At its start it builds the board's cell holders and ground tiles, loads the board model and the
// piece and tutorial assets, registers its events and states and picks the first state from the
// tutorial progress; each frame it steps its state machine and then runs the actions left for the
// end of the step. It keeps the views (ground tiles, block views, the pieces in the three slots,
// the bomb) in step with the board model, which outlives the scene. Pieces, the bomb, the HUD and
// the mode's panels reach it through S().
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object_array.h"
#include "engine/physics/box_collider.h"
#include "framework/core/singletons/singleton.h"
#include "game/woodblock/fsm.h"
#include "game/woodblock/map_camera_init.h"
#include "game/woodblock/wood_main_panel.h"
#include "game/woodblock/wooden_block_base.h"
#include "game/woodblock/wooden_block_bomb.h"
#include "game/woodblock/wooden_block_ground.h"
#include "game/woodblock/wooden_block_puzzle.h"
#include "game/woodblock/board/woodenblock_guid_step_data.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"

enum class WoodenCtrlFsmState : int { Guid = 0, Game = 1, Over = 2, OverWaiting = 3, Wait = 4, Bomb = 5 };

// The state's name, as the state machine knows it.
std::string_view WoodenCtrlFsmStateName(WoodenCtrlFsmState state);

class WoodenblockMatrixCtrl : public Velorn::TMonoSingleton<WoodenblockMatrixCtrl> {
  public:
    static constexpr int kSize = WoodenblockMatrixData::Size;
    static constexpr int kSlotCount = 3;
    // Anchors: 0 to 2 the slots (1 also the bomb's home), 3 to 5 where the pieces left at game
    // over are shown, 6 to 8 the lose view's spare pieces.
    static constexpr int kAnchorCount = 9;
    // A press held at most this long is a tap; a held piece follows the finger only after it.
    static constexpr float kTapSeconds = 0.1f;

    using Action = engine::Delegate<void()>;
    // Index = slot; an empty slot holds nothing.
    using PuzzleSlots = std::array<engine::Ref<WoodenBlockPuzzle>, kSlotCount>;
    template <class T>
    using CellGrid = std::array<std::array<engine::Ref<T>, kSize>, kSize>;  // [x][y]

    // Scene-set.
    engine::Ref<engine::GameObject> m_GroundObj;
    engine::Ref<engine::GameObject> m_WoodenBlockPuzzlPre;
    engine::Ref<engine::GameObject> m_BombPre;
    engine::Ref<engine::GameObject> m_WoodBlockPre;
    engine::Ref<WoodMainPanel> m_MainGamePanel;
    std::array<engine::Ref<engine::Transform>, kAnchorCount> m_PuzzleParents;
    engine::Ref<MapCameraInit> m_MapCameraInit;
    engine::Ref<engine::Transform> m_BoomFx;
    engine::Ref<engine::Transform> m_BoomExplodeFx;

    // Made at the start.
    engine::Ref<engine::BoxCollider> m_MyBoxCollider;
    WoodenblockMatrixData* m_MyWoodenblockMatrixData = nullptr;
    std::vector<WoodenBlockPuzzleData> m_WoodenBlockPuzzleDataPres;
    std::vector<WoodenblockGuidStepData> m_WoodenblockGuidStepData;
    CellGrid<WoodenBlockGround> m_GroundMats;
    CellGrid<engine::GameObject> m_BloclParents;
    CellGrid<WoodenBlockBase> m_WoodenBlockBase;
    Halvane::Game::FSM m_FSM;
    // The lose view's spare pieces.
    std::vector<engine::Ref<WoodenBlockPuzzle>> m_SiglePuzzleLsit;
    float m_PuzzleDataPressTime = 0;
    engine::Ref<WoodenBlockBomb> m_BombInHome;
    engine::Ref<WoodenBlockBomb> m_UsingBomb;

    PuzzleSlots& WoodenBlockPuzzleCurLst() { return m_WoodenBlockPuzzleCurLst; }
    const PuzzleSlots& WoodenBlockPuzzleCurLst() const { return m_WoodenBlockPuzzleCurLst; }
    // The piece being held, or null.
    WoodenBlockPuzzle* heldPuzzle() const { return m_WoodenBlockPuzzle.get(); }
    bool IsUseQuicDown() const { return isUseQuicDown; }
    void IsUseQuicDown(bool value) { isUseQuicDown = value; }

    // Board state, entry points of the HUD and the panels.
    // The state is entered at the next step; `actionDoInNext` replaces whatever was left for the
    // end of the step (none drops it). One frame later OnGameStateChange is sent.
    void ChangeFsmState(WoodenCtrlFsmState state, Action actionDoInNext);
    // Leaves an action for the end of the next step, after any left before it.
    void DoActionInNextUpdatye(Action action);
    // The state is Game or Bomb.
    bool IsCanExit() const;
    // The slot anchors onto the board plane under viewport points of the HUD.
    void SetPuzzleHome(const std::vector<engine::Vector3>& pos);

    // Board points: the cell under a point on the board (the controller's origin is the outer
    // corner of cell (0, 0), one unit a cell).
    bool isPuzzleCanGetDown(engine::Vector3 rayPos, const WoodenBlockPuzzleData& data) const;
    void PutDownPuzzle(engine::Vector3 rayPos, WoodenBlockPuzzle* piece);
    void HighLightGround(engine::Vector3 rayPos, const WoodenBlockPuzzleData& data);
    void HighLightBlock(engine::Vector3 rayPos, WoodenBlockPuzzle* piece);

    // Greys the pieces that fit nowhere; true when one of them fits somewhere.
    bool IsAllPuzzleCanDrop();
    bool IsNoPuzzle() const;
    std::vector<WoodenBlockPuzzle*> GetPuzzlesList() const;
    // Board views and slot pieces rebuilt from the model.
    void LoadBlocksFromMatrixData();
    // The slots into the model and the model into the player record; a piece turned under the
    // rotator is stored as it was drawn.
    void SavePuzsle();
    // A new set of three pieces into the slots and the model; the record file is written.
    void GeneratePuzzles();
    WoodenBlockPuzzle* GenerateOnePuzzles(int numCount, int mirror, int rotate, engine::Transform* partent);
    static int CalculateScore(int n_num, int x_num) {
        return WoodenblockMatrixData::CalculateScore(n_num, x_num);
    }

    // Props.
    void ChangeBoomAndPuzzle(bool isUseBoom);
    void GenerateBomb();
    bool IsBombCanGetDown(engine::Vector3 rayPos);
    void HighLightBombBlock(int x_num, int y_num);
    std::vector<WoodenblockCell> PutDownBomb(engine::Vector3 rayPos);
    void UsePopRotater();
    void ResetCurPuzzleRotate();
    void UsePopCleaner();

    // Tutorial.
    void LoacStatByGuid();

    // Event handlers.
    void OnLosePanelClick(int key, const engine::ObjectArray& param);
    void OnGuidPuss(int key, const engine::ObjectArray& param);
    // [std::shared_ptr<WoodenblockSettingData>]: the debug editor's board.
    void OnMapSettings(int key, const engine::ObjectArray& param);

    void Init();

  protected:
    void Start() override { Init(); }
    void Update() override;

  private:
    // What a release of the held piece did.
    enum class Release { Tap, Drop, Return };

    engine::Vector3 origin() const;
    Vector2Pos CellUnder(engine::Vector3 rayPos) const;
    engine::Transform* Anchor(int index) const;
    void RunActionsLeftForTheEnd();

    // The states.
    void EnterGame();
    void UpdateGame();
    void EnterWait();
    void ExitShowingButtons();
    void EnterOverWaiting();
    // What the player sees a moment after losing: the pieces left above the board, the spare
    // pieces on the slots, and the lose panel.
    void ShowLoseView();
    void EnterOver();
    void UpdateBomb();
    void EnterGuid();
    void UpdateGuid();

    // Game and Guid: one piece under the finger.
    void TakePieceUnderFinger();
    void DragHeldPiece(bool withHint);
    // Taps, drops (scoring 10 a block and the lines when `scores`) or sends the piece home.
    Release ReleaseHeldPiece(bool scores);
    void TapHeldPiece();
    // Clears the full lines after a drop; answers how many.
    int ClearFullLines();
    void QuickDrop(bool best);
    void HightLightBestPos();
    void HightLightGroundAndClear();
    void HightLightBlockAndClear();
    // A shown copy of the piece template under `home`, initialised with `mask`; null without a
    // template.
    WoodenBlockPuzzle* NewPuzzle(const WoodenBlockPuzzleData& mask, engine::Transform* home);
    // A new set without writing the record file.
    void DealNewSet();
    // Sends OnPuzzleDown with the slot list.
    void SendPuzzleDown();
    void ShowButtons(bool isShow);

    PuzzleSlots m_WoodenBlockPuzzleCurLst;
    engine::Ref<WoodenBlockPuzzle> m_WoodenBlockPuzzle;
    std::vector<engine::Ref<WoodenBlockGround>> m_GroundMatsHighLight;
    std::vector<engine::Ref<WoodenBlockGround>> m_HighLightGround;
    std::vector<WoodenblockCell> m_BlockGroupHighLight;
    bool isUseQuicDown = false;
    // What runs at the end of the next step, in order.
    std::vector<Action> m_ActionDoInNext;
};
