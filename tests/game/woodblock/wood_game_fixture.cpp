/*
 * Provides the shared ground for tests that run the woodblock mode: it loads the scene, keeps a
 * journal of events and saves, simulates a restart, and plays pieces by touch. LoadMode sets the
 * tutorial position, starts the journal and puts a recording wrapper between the board and the
 * player record, so saves and events end up in one list in the order they happened. The touch
 * helpers turn slots and cells into screen points and step a frame after each change of input.
 * ctrl() and what builds on it need the scene loaded first.
 */
#include "wood_game_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "framework/core/events/event_system.h"
#include "framework/core/format/string_format.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/woodblock/pop_type.h"
#include "game/woodblock/wood_game_scene.h"
#include "game/woodblock/woodblock_drag.h"

using Halvane::Game::EventID;

namespace woodblock_testing {

namespace {

// Start and Stop both walk this list, so an event added here is registered and unregistered alike.
constexpr EventID kJournalled[] = {
    EventID::OnEliminateBlocks, EventID::OnGameFailure,     EventID::OnPuzzleDown,
    EventID::CollectTreasure,   EventID::OnGameRestart,     EventID::OnGuidPuss,
    EventID::OnPopUsedOver,     EventID::OnGameStateChange, EventID::OnWoodGameStart};

// The record the board saves into, telling the journal each time the board has written its slots.
class JournalledRecord : public WoodenblockRecord {
  public:
    // Keeps references only, so the real record and the journal's lines must outlive this object.
    JournalledRecord(WoodenblockRecord& real, std::vector<std::string>& lines) : real_(real), lines_(lines) {}
    WoodenblockCellList& woodenblockMatrixGroups() override { return real_.woodenblockMatrixGroups(); }
    WoodenblockPuzzleSlotList& puzzleDatas() override { return real_.puzzleDatas(); }
    int curScore() const override { return real_.curScore(); }
    int bastScore() const override { return real_.bastScore(); }
    void SetCurScore(int score) override { real_.SetCurScore(score); }
    void SetBastScore(int score) override { real_.SetBastScore(score); }
    void SetList() override {
        int filled = 0;
        // An empty slot is null, so a save with one piece already placed is noted as "save slots
        // 2".
        for (const auto& slot : real_.puzzleDatas())
            filled += slot ? 1 : 0;
        lines_.push_back("save slots " + std::to_string(filled));
        real_.SetList();
    }

  private:
    WoodenblockRecord& real_;
    std::vector<std::string>& lines_;
};

std::string Ints(const engine::ObjectArray& param) {
    std::string text;
    for (size_t i = 0; i < param.size(); ++i) {
        // ArgAs gives null when the value is of another type, so each value is tried as an int,
        // then as a PopType, and otherwise written as "?". The ints 10, 0, 0 become "[10, 0, 0]".
        const int* v = engine::ArgAs<int>(param, i);
        const auto* pop = engine::ArgAs<Halvane::Game::PopType>(param, i);
        text += (i ? ", " : "") + (v     ? std::to_string(*v)
                                   : pop ? std::to_string(static_cast<int>(*pop))
                                         : "?");
    }
    return "[" + text + "]";
}

}  // namespace

void WoodJournal::Start() {
    // A second Start would register each handler twice and double the lines, so it is ignored.
    if (started_) return;
    started_ = true;
    for (EventID key : kJournalled)
        Velorn::EventSystem::S()->Register(key, Velorn::OnEvent(this, &WoodJournal::OnEvent));
}

void WoodJournal::Stop() {
    if (!started_) return;
    started_ = false;
    // The handler is built anew from the same object and method, which is how the event system
    // finds the one to remove.
    for (EventID key : kJournalled)
        Velorn::EventSystem::S()->UnRegister(key, Velorn::OnEvent(this, &WoodJournal::OnEvent));
}

void WoodJournal::OnEvent(int key, const engine::ObjectArray& param) {
    // This event carries a pointer to the slots instead of numbers. The filled slots are counted
    // right away, since the slots may change after the event; without a payload the count is 0.
    if (key == static_cast<int>(EventID::OnPuzzleDown)) {
        const auto* slots = engine::ArgAs<WoodenblockMatrixCtrl::PuzzleSlots*>(param, 0);
        int filled = 0;
        if (slots) {
            for (const auto& slot : **slots)
                filled += slot ? 1 : 0;
        }
        lines.push_back("43 pieces " + std::to_string(filled));
        return;
    }
    lines.push_back(std::to_string(key) + (param.empty() ? "" : " " + Ints(param)));
}

std::vector<std::string> WoodJournal::Of(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // Matches at the start of the line only. A bare number also matches longer ones: "4" finds
        // "43 pieces 3" too.
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

void WoodGameTest::SetUp() {
    WoodblockTest::SetUp();
    // The scene has to be known by name before LoadMode asks for it.
    Halvane::Game::RegisterWoodGameScene();
    Halvane::Game::GameDataMgr::S()->Init();
}

void WoodGameTest::TearDown() {
    // The registered handlers point into this fixture, so they are removed before the base class
    // tears down.
    journal.Stop();
    WoodblockTest::TearDown();
}

Halvane::Game::PlayerInfoData& WoodGameTest::record() {
    return *Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
}

WoodenblockMatrixCtrl& WoodGameTest::ctrl() {
    WoodenblockMatrixCtrl* ctrl = WoodenblockMatrixCtrl::Find();
    // Fails with a clear message instead of handing out a reference to nothing.
    if (!ctrl) throw std::runtime_error("the mode's scene is not loaded");
    return *ctrl;
}

void WoodGameTest::LoadMode(int guidNum, int sonGuidNum) {
    record().guidNum = guidNum;
    record().sonGuidNum = sonGuidNum;
    // Started before the scene is loaded, so that events sent while it starts are in the journal.
    journal.Start();
    // The board saves into the record through the journal.
    Halvane::Game::PlayerInfoData* real = &record();
    auto journalled = std::make_shared<JournalledRecord>(*real->woodenblockRecord(), journal.lines);
    // The lambda shares ownership of the wrapper and so keeps it alive. If the player data is no
    // longer the object that was wrapped, it gives null instead of the outdated record.
    model().recordSource = [journalled, real]() -> WoodenblockRecord* {
        return Halvane::Game::GameDataMgr::S()->GetPlayerInfoData() == real ? journalled.get() : nullptr;
    };
    engine::SceneManager::LoadScene(Halvane::Game::WoodGameSceneName(), engine::LoadSceneMode::Additive);
}

void WoodGameTest::StartMode(int guidNum, int sonGuidNum) {
    LoadMode(guidNum, sonGuidNum);
    Step();  // the load and the controller's start
    Step();  // the first state
}

void WoodGameTest::Restart() {
    // Unregisters while the event system still holds the handlers; after the reset they would be
    // gone.
    journal.Stop();
    testing_support::ResetEverything();
    // Points the new run at the same directory, so it finds what was saved and loses everything
    // else. The mode's scene is not loaded again here.
    engine::Application::persistentDataPath(dataDir());
    Halvane::Game::RegisterWoodGameScene();
    Halvane::Game::GameDataMgr::S()->Init();
    // A fresh journal has no lines and counts as not started, so the next LoadMode registers it
    // again.
    journal = WoodJournal();
}

void WoodGameTest::Deal(const std::vector<std::string>& board,
                        const std::array<std::vector<std::string>, 3>& pieces) {
    SetBoard(model(), board);
    // An empty piece description leaves its slot empty. The model is filled completely first, and
    // then LoadBlocksFromMatrixData rebuilds the visible blocks from it.
    for (int k = 0; k < 3; ++k) {
        model().Puzzles()[k] =
            pieces[k].empty() ? WoodenblockMatrixData::PuzzleSlot()
                              : WoodenblockMatrixData::PuzzleSlot(
                                    WoodenblockMatrixData::MakePuzzleGrid(Piece(pieces[k]).PuzzleData()));
    }
    ctrl().LoadBlocksFromMatrixData();
}

engine::Vector3 WoodGameTest::ScreenOfSlot(int slot) {
    WoodenBlockPuzzle* piece = ctrl().WoodenBlockPuzzleCurLst()[static_cast<size_t>(slot)].get();
    if (!piece) throw std::runtime_error("slot " + std::to_string(slot) + " is empty");
    return engine::Camera::main()->WorldToScreenPoint(piece->transform()->position());
}

engine::Vector3 WoodGameTest::ScreenOfCellDrop(Vector2Pos cell) {
    const engine::Vector3 b = ctrl().transform()->position();
    // Half a unit is added to aim at the cell's centre: on a board at the origin, cell (3, 2)
    // gives (3.5, 2.5). FingerPointFor then turns this into the point where the finger has to be.
    return woodblock_drag::FingerPointFor(
        {b.x + static_cast<float>(cell.x) + 0.5f, b.y + static_cast<float>(cell.y) + 0.5f, 0});
}

void WoodGameTest::DragToCell(int slot, Vector2Pos cell, int frames) {
    // Both ends are worked out before the touch begins, because the piece leaves its slot once it
    // is dragged.
    const engine::Vector3 from = ScreenOfSlot(slot);
    const engine::Vector3 to = ScreenOfCellDrop(cell);
    engine::Input::SimulateTouchDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Moves in equal parts and ends exactly on the target: four frames give 0.25, 0.5, 0.75
        // and 1. With the press and the release the drag takes frames + 2 steps.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        engine::Input::SimulateTouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Step();
    }
    engine::Input::SimulateTouchUp(0, to);
    Step();
}

void WoodGameTest::TapSlot(int slot) {
    const engine::Vector3 at = ScreenOfSlot(slot);
    // Press and release at the same point in separate frames, with no movement between them.
    engine::Input::SimulateTouchDown(0, at);
    Step();
    engine::Input::SimulateTouchUp(0, at);
    Step();
}

std::vector<std::pair<int, int>> WoodGameTest::SlotCells(int slot) {
    WoodenBlockPuzzle* piece = ctrl().WoodenBlockPuzzleCurLst()[static_cast<size_t>(slot)].get();
    // An empty slot gives an empty list here, whereas ScreenOfSlot throws for it.
    return piece ? Cells(piece->WoodenBlockPuzzleData()) : std::vector<std::pair<int, int>>{};
}

}  // namespace woodblock_testing
