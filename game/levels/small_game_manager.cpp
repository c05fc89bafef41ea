/*
 * Answers the small-game questions from two sources: the schedule loaded once in Init and the pass
 * counts in the player record. The current chat level is turned into an entry number, the entry
 * with that number is found and kept in m_SceneSmallGameData, and the pass count then serves as an
 * index into its games. Callers must run Init first; with no schedule the lookups fall back to "no
 * game", "finished" or variant 0 instead of failing.
 */
#include "game/levels/small_game_manager.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "framework/core/events/event_connection.h"
#include "game/levels/level_record.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/player_info_data.h"

namespace Halvane::Game {
namespace {

// A null record counts as nothing passed, so the callers start from the first game.
int PassedCount(const std::string& key) {
    PlayerInfoData* record = LevelRecord();
    return record ? record->GetPassSmallGameCountByLevelNumber(key) : 0;
}

int PassedCountOfCurrentLevel() {
    PlayerInfoData* record = LevelRecord();
    return record ? record->GetUserPassCurrentLevelSmallGameCount() : 0;
}

}  // namespace

void SmallGameManager::Init() {
    // The load comes before the update below, which needs the schedule to find an entry. Load may
    // give nullptr; HasSchedule then answers false.
    m_SmallGameData = SmallGameData::Load();
    m_Connections.Add(
        Velorn::Listen(EventID::OnUpdateSmallGameData,
                       Velorn::OnEvent(this, &SmallGameManager::OnUpdateSmallGameDataCallBack)));
    UpdateCurrentSceneSmallGameData();
}

void SmallGameManager::OnUpdateSmallGameDataCallBack(int key, const engine::ObjectArray& param) {
    UpdateCurrentSceneSmallGameData();
}

// With 5 entries, level 7 gives 2 and level 10 gives 5, since a remainder of 0 stands for the last
// entry. At game level 1 the caller passes 0, which also gives 5.
int SmallGameManager::EntryNumber(int n, int entries) {
    if (entries <= 0) return 0;
    int e = n % entries;
    return e == 0 ? entries : e;
}

// Call it after HasSchedule: m_SmallGameData is dereferenced unchecked. The match is on
// LoadLevelNumber, not on position, so entries may stand in any order and numbers may have gaps.
std::shared_ptr<SingleSceneLoadSmallGameData> SmallGameManager::FindCurrentLevelEntry() const {
    const auto& entries = m_SmallGameData->SceneSmallGameDataList;
    int number = EntryNumber(CurLevel() - 1, static_cast<int>(entries.size()));
    for (const auto& entry : entries) {
        if (entry->LoadLevelNumber == number) return entry;
    }
    return nullptr;
}

std::shared_ptr<SingleSceneLoadSmallGameData> SmallGameManager::SceneSmallGameData() {
    if (!m_SceneSmallGameData) UpdateCurrentSceneSmallGameData();
    return m_SceneSmallGameData;
}

// Without a schedule the kept entry stays as it was. With one it may become null when no entry
// matches, and the next SceneSmallGameData then searches again.
void SmallGameManager::UpdateCurrentSceneSmallGameData() {
    if (!HasSchedule()) {
        engine::Debug::LogError("小游戏数据为null");
        return;
    }
    m_SceneSmallGameData = FindCurrentLevelEntry();
}

// Searches afresh rather than using the kept entry, so the answer follows the current level even
// before an update event.
bool SmallGameManager::IsCurrentLevelHaveSmallGame() const {
    if (!HasSchedule()) return false;
    std::shared_ptr<SingleSceneLoadSmallGameData> entry = FindCurrentLevelEntry();
    return entry && entry->SmallGameDataList && !entry->SmallGameDataList->empty();
}

// A null list gives nullopt but an empty one gives 0; both count as finished in the two checks
// below.
std::optional<int> SmallGameManager::CurrentGameCount() {
    std::shared_ptr<SingleSceneLoadSmallGameData> entry = SceneSmallGameData();
    if (!entry || !entry->SmallGameDataList) return std::nullopt;
    return static_cast<int>(entry->SmallGameDataList->size());
}

bool SmallGameManager::IsFinishedCurrentLevelAllSmalllGame() {
    std::optional<int> games = CurrentGameCount();
    return !games || PassedCountOfCurrentLevel() >= *games;
}

bool SmallGameManager::IsFinishedSmallGameByLevelNumber(const std::string& levelNumber) {
    if (levelNumber == "0") return true;
    std::optional<int> games = CurrentGameCount();
    // The count is compared with the entry of the current level, whatever level it was read under.
    return !games || PassedCount(levelNumber) >= *games;
}

// The pass count is the index of the next game: with 3 games and 1 passed it picks games[1]. At 3
// or more it starts over at games[0]. The index is written into the shared schedule record, from
// where the panel takes it for its report key.
std::shared_ptr<SingleSmallGameData2> SmallGameManager::GetGameDataByLevel(int levelNumber) {
    if (!HasSchedule()) return nullptr;
    std::shared_ptr<SingleSceneLoadSmallGameData> entry = SceneSmallGameData();
    if (!entry || !entry->SmallGameDataList) return nullptr;
    const auto& games = *entry->SmallGameDataList;
    if (games.empty()) return nullptr;
    int k = PassedCountOfCurrentLevel();
    if (k >= static_cast<int>(games.size()) || k < 0) k = 0;
    const std::shared_ptr<SingleSmallGameData2>& game = games[static_cast<size_t>(k)];
    game->m_GameOrder = k;
    return game;
}

// With 3 games, a count of 1 reads games[1], 3 is clamped to games[2] and 4 returns 0.
int SmallGameManager::GetRepeatSceneCount(int level) {
    // Read directly: at level 1 this is the key "0", not the current level's "1".
    int p = PassedCount(std::to_string(level - 1));
    std::shared_ptr<SingleSceneLoadSmallGameData> entry = SceneSmallGameData();
    if (!entry || !entry->SmallGameDataList || entry->SmallGameDataList->empty()) return 0;
    const auto& games = *entry->SmallGameDataList;
    int c = static_cast<int>(games.size());
    if (c < p) return 0;
    int i = std::clamp(std::max(p, 0), 0, c - 1);
    return games[static_cast<size_t>(i)]->LoadGameObjIndex;
}

}  // namespace Halvane::Game
