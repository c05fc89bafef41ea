/*
 * Implements the bomb, clearer and rotator buttons over one shared counting layer. The layer reads
 * and writes the level record through RecordCount and AddToRecord, and each button adds its own
 * board calls. A tap arms the prop without charging for it; one is taken off only when the board
 * reports that prop as used.
 */
#include "game/woodblock/main_pop_btns.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "game/levels/level_record.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

using Halvane::Game::LevelRecord;
using Halvane::Game::PlayerInfoData;
using Halvane::Game::PopType;

namespace {

// Looked up anew at each use and possibly null, which is why the callers check it.
WoodenblockMatrixCtrl* Board() {
    return WoodenblockMatrixCtrl::Find();
}

// The analytics item of each prop.
constexpr int kBombItem = 1;
constexpr int kRotatorItem = 2;
constexpr int kClearerItem = 3;

}  // namespace

// ---- Shared ----

void MainPopCountBtn::InitAs(PopType type) {
    MainPopBtnBase::Init();
    m_PopType = type;
    const PlayerInfoData* record = LevelRecord();
    // CountCopy gives a reference to the button's own copy of the count, so it can be assigned;
    // without a record it becomes 0.
    CountCopy() = record ? RecordCount(*record) : 0;
    SetCount(CountCopy());
    SetUse(true);
}

bool MainPopCountBtn::BeginUse(int item) {
    const PlayerInfoData* record = LevelRecord();
    // Read again at each tap, since the record can change after Init, for instance through the
    // props granted at the end of a game.
    CountCopy() = record ? RecordCount(*record) : 0;
    return MainPopBtnBase::BeginUse(CountCopy(), item);
}

void MainPopCountBtn::OnPopUsedStart(PopType type) {
    // Arming another prop disarms this one.
    if (type != m_PopType) OnClickCancelBtn();
}

void MainPopCountBtn::OnPopUsedOver(PopType type) {
    // Another prop was used up, so this button only goes back to its use state and its count
    // stays.
    if (type != m_PopType) {
        SetUse(true);
        return;
    }
    if (PlayerInfoData* record = LevelRecord()) {
        // The record is changed first and the copy taken from it: with 3 owned, the record goes to
        // 2 and the text then shows "2".
        AddToRecord(*record, -1);
        CountCopy() = RecordCount(*record);
    }
    SetCount(CountCopy());
    // Cancelling doubles as the clean-up after use, so each cancel handler must also work once its
    // prop has been spent.
    OnClickCancelBtn();
}

// ---- Bomb ----

void MainBombBtn::Init() {
    InitAs(PopType::Bomb);
}

// This and AddToRecord are what tie the shared counting to the bomb's field; the two must refer to
// the same count.
int MainBombBtn::RecordCount(const PlayerInfoData& record) const {
    return record.bomCount;
}

void MainBombBtn::AddToRecord(PlayerInfoData& record, int n) const {
    record.AddBomCount(n);
}

void MainBombBtn::OnClickUseButton() {
    // False means that the store was opened instead, so the board must not be armed.
    if (!BeginUse(kBombItem)) return;
    if (WoodenblockMatrixCtrl* board = Board()) board->ChangeBoomAndPuzzle(true);
}

// Runs on a cancel tap, after the bomb was used, and when another prop is armed, so the board may
// get this call with no bomb active.
void MainBombBtn::OnClickCancelBtn() {
    SetUse(true);
    if (WoodenblockMatrixCtrl* board = Board()) board->ChangeBoomAndPuzzle(false);
}

// ---- Clearer ----

void MainClearerBtn::Init() {
    InitAs(PopType::Clearer);
}

int MainClearerBtn::RecordCount(const PlayerInfoData& record) const {
    return record.clearerCount;
}

void MainClearerBtn::AddToRecord(PlayerInfoData& record, int n) const {
    record.AddClearerCount(n);
}

void MainClearerBtn::OnClickUseButton() {
    if (!BeginUse(kClearerItem)) return;
    if (WoodenblockMatrixCtrl* board = Board()) board->UsePopCleaner();
}

// Only the buttons are switched back; the board is not called, unlike for the other two props.
void MainClearerBtn::OnClickCancelBtn() {
    SetUse(true);
}

// ---- Rotator ----

void MainRotatorBtn::Init() {
    InitAs(PopType::Rotator);
    using engine::tween::Ease;
    constexpr float kTurnSeconds = 0.4f;
    constexpr float kRestSeconds = 0.6f;
    for (const engine::Ref<engine::GameObject>& badge : m_RatateImages) {
        engine::GameObject* image = badge.get();
        if (!image) continue;
        engine::tween::SequencePtr turns = engine::tween::NewSequence();
        // Each quarter turn takes 0.4 seconds plus 0.6 of rest, so a full round lasts 4. Ending on
        // 0 brings the badge back to its starting angle before the loop repeats.
        for (float angle : {90.0f, 180.0f, 270.0f, 0.0f}) {
            turns->Append(engine::tween::LocalRotate(image->transform(), {0, 0, angle}, kTurnSeconds)
                              ->SetEase(Ease::OutBack));
            turns->AppendInterval(kRestSeconds);
        }
        turns->SetLoops(-1);
        turns->SetTarget(image);
    }
    // The badges turn from here on but stay hidden until the rotator is armed.
    ShowBadges(false);
}

int MainRotatorBtn::RecordCount(const PlayerInfoData& record) const {
    return record.rotateCount;
}

void MainRotatorBtn::AddToRecord(PlayerInfoData& record, int n) const {
    record.AddRotateCount(n);
}

void MainRotatorBtn::OnClickUseButton() {
    if (!BeginUse(kRotatorItem)) return;
    if (WoodenblockMatrixCtrl* board = Board()) board->UsePopRotater();
    ShowBadges(true);
}

void MainRotatorBtn::OnClickCancelBtn() {
    SetUse(true);
    ShowBadges(false);
    if (WoodenblockMatrixCtrl* board = Board()) board->ResetCurPuzzleRotate();
}

void MainRotatorBtn::ShowBadges(bool onFilledSlots) {
    // A null board doubles as the order to hide: each badge is then set inactive, whether hiding
    // was asked for or no board exists.
    const WoodenblockMatrixCtrl* board = onFilledSlots ? Board() : nullptr;
    for (size_t i = 0; i < m_RatateImages.size(); ++i) {
        engine::GameObject* badge = m_RatateImages[i].get();
        if (!badge) continue;
        // Badge i belongs to piece slot i, so the board's list needs at least as many entries as
        // there are badges. An empty slot shows no badge.
        badge->SetActive(board && board->WoodenBlockPuzzleCurLst()[i]);
    }
}
