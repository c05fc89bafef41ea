/*
 * Keeps the player's progress, currency, tutorial and wooden-block state in memory and turns it
 * into JSON and back. A new record goes through SetDefaultValue and InitWithEmptyData, a loaded
 * one through from_json and OnDataLoadFinish; both paths meet in CheckAndInit, which fills in
 * absent containers. Init then rebuilds the coin number from its text. Most setters change a field
 * and mark the record dirty, and a few also send an event or write the file. For the saved form,
 * ForEachSavedField lists the fields once, and overloads of Saved and Read, picked by a field's
 * type, convert them.
 */
#include "game/shell/record/player_info_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/json_fields.h"
#include "framework/core/log/log.h"
#include "framework/sdk/gg_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_time_observer.h"
#include "game/shell/time/time_update_mgr.h"
#include "game/tables/td_levels_table.h"

namespace Halvane::Game {
namespace {

constexpr int kBoardSize = 10;
constexpr int kPieceSlots = 3;
constexpr int kChestCountDown = 3600;

void Send(EventID key) {
    Velorn::EventSystem::S()->Send(key);
}

}  // namespace

// The text counts whole seconds from the Unix epoch: "0" is the epoch itself and earlier moments
// are negative. Text that is no integer, or that lies outside the range DateTime can hold, gives
// nullopt.
std::optional<int64_t> PlayerInfoData::PlayTimeSeconds(std::string_view text) {
    constexpr int64_t kFirst = -engine::DateTime::UnixEpochTicks / engine::TimeSpan::TicksPerSecond;
    // The division drops the last part-second, so this is the last whole second that still fits.
    constexpr int64_t kLast =
        (engine::DateTime::MaxTicks - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
    std::optional<int64_t> seconds = Velorn::Helper::TryParseInt64(text);
    if (!seconds || *seconds < kFirst || *seconds > kLast) return std::nullopt;
    return seconds;
}

// Only the text of m_CoinNum is saved, not the number, so every change of m_CoinNum must be
// followed by this call or it is lost at the next load.
void PlayerInfoData::SetCoinText() {
    coinNumStr = Velorn::NumberText(m_CoinNum);
}

void PlayerInfoData::SetDefaultValue() {
    curLevel = 1;
    m_CoinNum = 0;
    SetCoinText();
    coinNum = 0;
    diamondNum = 0;
    tipCount = 5;
    lastPlayTime = "0";
    SetDataDirty();
}

// Comes after SetDefaultValue for a new record and covers the containers and counters which that
// one leaves alone.
void PlayerInfoData::InitWithEmptyData() {
    CheckAndInit();
    curScore = 0;
    bomCount = 0;
    rotateCount = 0;
    guidNum = 0;
    sonGuidNum = 0;
    totalSandtime = 0;
}

// Fills in only what is absent, so it suits both a new record and a loaded one, and a second call
// replaces nothing.
void PlayerInfoData::CheckAndInit() {
    if (!treasureChestData) {
        treasureChestData = std::make_shared<TreasureChestData>();
        treasureChestData->m_LeftCountDown = kChestCountDown;
    }
    if (!woodenblockMatrixGroups) {
        woodenblockMatrixGroups.emplace();
        InitAllMatrixGroup();
    }
    if (!puzzleDatas) puzzleDatas.emplace();
    // A saved list with one slot gains two null ones; a list longer than three is not cut.
    while (puzzleDatas->size() < kPieceSlots)
        puzzleDatas->emplace_back();
    SetDataDirty();
}

// Appends and never clears, so it expects an empty list; CheckAndInit calls it only on one it has
// just made.
void PlayerInfoData::InitAllMatrixGroup() {
    if (!woodenblockMatrixGroups) woodenblockMatrixGroups.emplace();
    // x is the outer loop, so cell (x, y) lands at index x * 10 + y: (2, 3) is entry 23 of 100.
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y)
            woodenblockMatrixGroups->push_back(WoodenblockMatrixGroup::Make(MatrixGroupState::Null, x, y));
    }
    SetDataDirty();
}

void PlayerInfoData::OnDataLoadFinish() {
    std::optional<std::string> pulled;
    // Calling an empty std::function throws, so the source is asked only once it has been set;
    // otherwise pulled stays empty.
    if (GameDataMgr::s_PulledCloudLevelData) pulled = GameDataMgr::s_PulledCloudLevelData();
    TDLevelsTable::ApplyKeptLevelText(tdLevelCloudSaveData, pulled);
    CheckAndInit();
}

// Must run before coins change on a loaded record. With a saved text of "120", an AddCoinNum(5)
// before this would count from 0 and overwrite the 120.
void PlayerInfoData::Init() {
    // A file of an older version may hold no coin text: its coins are the constructor's 0. The load
    // lets only a number through.
    m_CoinNum = coinNumStr ? Velorn::Helper::TryParseDouble(*coinNumStr).value_or(0.0) : 0.0;
    m_TimeObserver = std::make_shared<PlayerInfoTimeObserver>();
    TimeUpdateMgr::S()->AddObserver(m_TimeObserver);
}

// Spending more than there is leaves 0: 30 coins with a delta of -50 become 0, not -20. The text
// is renewed before the event goes out, so listeners find number and text in step.
void PlayerInfoData::AddCoinNum(double delta) {
    m_CoinNum = std::max(0.0, m_CoinNum + delta);
    SetCoinText();
    Send(EventID::OnAddCoinNum);
    SetDataDirty();
}

// Stores the value as given, without the floor at 0 that AddCoinNum applies.
void PlayerInfoData::SetCoinNum(double value) {
    m_CoinNum = value;
    SetCoinText();
    Send(EventID::OnAddCoinNum);
    SetDataDirty();
}

// Clears the coins alone; levels, diamonds and the board stay. It sends the same event as a coin
// change, so the same listeners hear of it.
void PlayerInfoData::OnReset() {
    m_CoinNum = 0;
    SetCoinText();
    Send(EventID::OnAddCoinNum);
    SetDataDirty();
}

// Floors at 0 as coins do: 3 diamonds with a delta of -5 become 0.
void PlayerInfoData::AddDiamondNum(int delta) {
    diamondNum = std::max(0, diamondNum + delta);
    Send(EventID::OnAddDiamondNum);
    SetDataDirty();
}

void PlayerInfoData::AddStarCount(int delta) {
    starCount = std::max(0, starCount + delta);
    SetDataDirty();
}

void PlayerInfoData::AddTipCount(int delta) {
    tipCount += delta;
    SetDataDirty();
    Send(EventID::OnTipCountChange);
}

void PlayerInfoData::AddLevel(int delta) {
    // Reports the level being left, so it has to run before curLevel changes. TryS may give null,
    // and then nothing is reported.
    if (Velorn::GgMgr* gg = Velorn::GgMgr::TryS()) gg->UpdateLevelCount(curLevel);
    // Counted wide: whatever the level holds, a rise wraps and never overflows.
    const int64_t next = static_cast<int64_t>(curLevel) + delta;
    // Any rise past the end lands on level 1, however far it overshoots. The pass counts go with
    // it, or UserIsPassCurrentLevelChat would still answer for the previous round; levelEnterDic
    // is kept.
    if (next > kMaxLevel) {
        curLevel = 1;
        levelPassDic.clear();
        UserIsPassSmallGameList.clear();
    } else if (next < 1) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // an int.
        Velorn::Log::e("The level {0} cannot go down by {1}: it becomes 1", curLevel,
                       -static_cast<int64_t>(delta));
        curLevel = 1;
    } else {
        curLevel = static_cast<int>(next);
    }
    SetDataDirty();
}

// Jumps straight to a level. Unlike AddLevel it neither wraps nor clamps: a level off the road is
// refused and nothing changes.
void PlayerInfoData::UpdateLevel(int level) {
    if (level < 1 || level > kMaxLevel) {
        Velorn::Log::e("There is no level {0}: the level stays {1}", level, curLevel);
        return;
    }
    curLevel = level;
    auto it = UserIsPassSmallGameList.find(std::to_string(level));
    // Only an existing count goes back to 0; no entry is made for a level that has none.
    if (it != UserIsPassSmallGameList.end()) it->second = 0;
    SetDataDirty();
}

void PlayerInfoData::AddProgressLevel(int n) {
    progressLevel += n;
    SetDataDirty();
}

void PlayerInfoData::AddProgressStar(int n) {
    progressStar += n;
    SetDataDirty();
}

// An unknown key counts as 0 and is not added to the map, so asking never changes what gets saved.
int PlayerInfoData::CountIn(const std::map<std::string, int>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

void PlayerInfoData::Increase(std::map<std::string, int>& map, const std::string& key, int count) {
    auto it = map.find(key);
    // Every caller counts one at a time, so a new entry starts at 1.
    if (it == map.end())
        map.emplace(key, 1);
    else
        it->second += count;
}

int PlayerInfoData::GetLevelEnterCount(const std::string& level) const {
    return CountIn(levelEnterDic, level);
}

int PlayerInfoData::GetLevelPassCount(const std::string& level) const {
    return CountIn(levelPassDic, level);
}

void PlayerInfoData::UpdateLevelEnterCount(const std::string& level, int count) {
    Increase(levelEnterDic, level, count);
    SetDataDirty();
}

void PlayerInfoData::UpdateLevelPassCount(const std::string& level, int count) {
    Increase(levelPassDic, level, count);
    SetDataDirty();
}

// The entry's presence is the answer, whatever number it holds.
bool PlayerInfoData::UserIsPassCurrentLevelChat() const {
    return levelPassDic.count(std::to_string(curLevel)) > 0;
}

// Small games are counted under the level before the current one: at level 7 the key is "6". Level
// 1 has none before it and uses "1", so levels 1 and 2 share a key.
std::string PlayerInfoData::SmallGameKey() const {
    return curLevel == 1 ? std::string("1") : std::to_string(curLevel - 1);
}

int PlayerInfoData::GetUserPassCurrentLevelSmallGameCount() const {
    return CountIn(UserIsPassSmallGameList, SmallGameKey());
}

int PlayerInfoData::GetPassSmallGameCountByLevelNumber(const std::string& level) const {
    return CountIn(UserIsPassSmallGameList, level);
}

// Counts under the same key that GetUserPassCurrentLevelSmallGameCount reads, so the two agree as
// long as curLevel stays the same.
void PlayerInfoData::UpdateUserPassSmallGameCount() {
    Increase(UserIsPassSmallGameList, SmallGameKey(), 1);
    SetDataDirty();
}

void PlayerInfoData::SetLastPlayTime(const std::string& time) {
    std::optional<int64_t> next = PlayTimeSeconds(time);
    if (!next) {
        Velorn::Log::e("The play time \"{0}\" is no moment of the calendar and is not stored", time);
        return;
    }
    // A file of an older version may hold no time, and one set in this run may not read: both count
    // as 0, so that the stamp moves on.
    const int64_t stored = lastPlayTime ? PlayTimeSeconds(*lastPlayTime).value_or(0) : 0;
    // Compared as numbers, since as text "90" would sort after "100". With "100" stored, "90" and
    // "100" are silently dropped and "101" is taken.
    if (*next > stored) {
        lastPlayTime = time;
        SetDataDirty();
    }
}

void PlayerInfoData::SetCurrentBackground(int n) {
    m_CurrentBackground = n;
    SetDataDirty();
}

void PlayerInfoData::AddGuidNumber() {
    guidNum += 1;
    // Progress, not a fault: a note for whoever follows a player through the tutorial.
    Velorn::Log::i("Wooden-block tutorial: now at step {0}", guidNum);
    // The sub-step counts within one step, so it starts again whenever guidNum is set.
    sonGuidNum = 0;
    SetDataDirty();
    // Writes the file at once, so a finished step is kept even if the game ends right after.
    // AddSonGuidNum and SetSonGuidNum only mark the record dirty.
    GameDataMgr::S()->Save();
}

void PlayerInfoData::SetGuidNumber(int n) {
    guidNum = n;
    sonGuidNum = 0;
    SetDataDirty();
    GameDataMgr::S()->Save();
}

void PlayerInfoData::AddSonGuidNum() {
    sonGuidNum += 1;
    SetDataDirty();
}

void PlayerInfoData::SetSonGuidNum(int n) {
    sonGuidNum = n;
    SetDataDirty();
}

void PlayerInfoData::SetSandCount(int n) {
    sandCount = n;
    SetDataDirty();
}

void PlayerInfoData::AddSandCount(int n) {
    sandCount += n;
    SetDataDirty();
}

void PlayerInfoData::SetCurScore(int n) {
    curScore = n;
    SetDataDirty();
}

// Takes the value as it comes, a lower one too; comparing it with the old one is up to the caller.
void PlayerInfoData::SetBastScore(int n) {
    bastScore = n;
    SetDataDirty();
}

void PlayerInfoData::SetBomCount(int n) {
    bomCount = n;
    SetDataDirty();
}

void PlayerInfoData::AddBomCount(int n) {
    bomCount += n;
    SetDataDirty();
}

void PlayerInfoData::SetRotateCount(int n) {
    rotateCount = n;
    SetDataDirty();
}

void PlayerInfoData::AddRotateCount(int n) {
    rotateCount += n;
    SetDataDirty();
}

void PlayerInfoData::SetClearerCount(int n) {
    clearerCount = n;
}

void PlayerInfoData::AddClearerCount(int n) {
    clearerCount += n;
}

void PlayerInfoData::AddTotalSandtime(int n) {
    totalSandtime += n;
    SetDataDirty();
}

void PlayerInfoData::AddTreasureCount(int n) {
    if (treasureChestData) treasureChestData->m_TreasureCount += n;
    SetDataDirty();
}

void PlayerInfoData::SetList() {
    SetDataDirty();
}

// Hands out the record's own list, so edits through the reference change the record itself. An
// absent list is created empty, without the 100 cells that InitAllMatrixGroup would add. The
// reference must not outlive the record.
WoodenblockCellList& PlayerInfoData::WoodenblockRecordView::woodenblockMatrixGroups() {
    if (!m_Record.woodenblockMatrixGroups) m_Record.woodenblockMatrixGroups.emplace();
    return *m_Record.woodenblockMatrixGroups;
}

WoodenblockPuzzleSlotList& PlayerInfoData::WoodenblockRecordView::puzzleDatas() {
    if (!m_Record.puzzleDatas) m_Record.puzzleDatas.emplace();
    return *m_Record.puzzleDatas;
}

// ------------------------------------------------------------------ saved form

namespace {

// Why a saved value cannot be taken; the reader names the field.
class UnreadableValue : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A saved value as an error line quotes it: a short one whole, a long one cut.
std::string Quoted(const nlohmann::json& value) {
    constexpr size_t kShown = 40;
    // By default dump throws on text that is not valid UTF-8; replacing the bad bytes lets the
    // error line about a damaged value still be written.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
}

// An absent value is written as an explicit null, which ReadSaved treats like a missing key. This
// keeps "absent" apart from "present but empty".
template <class T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

template <class T>
nlohmann::json OrNull(const std::shared_ptr<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

template <class T>
std::shared_ptr<T> SharedOrNull(const nlohmann::json& j) {
    return j.is_null() ? nullptr : std::make_shared<T>(j.get<T>());
}

// A null entry stays null, in memory and in the file.
nlohmann::json CellsJson(const WoodenblockCellList& cells) {
    // Starts as an array because a default json is null: an empty list must be saved as [] and not
    // turn into an absent one.
    nlohmann::json out = nlohmann::json::array();
    for (const WoodenblockCell& cell : cells)
        out.push_back(OrNull(cell));
    return out;
}

WoodenblockCellList ReadCells(const nlohmann::json& j) {
    WoodenblockCellList cells;
    // get_ref throws if the value is not an array, whereas a plain loop would also walk an
    // object's values. One cell that throws gives up the whole list, and ReadSaved then keeps the
    // field's default.
    for (const nlohmann::json& cell : j.get_ref<const nlohmann::json::array_t&>())
        cells.push_back(SharedOrNull<WoodenblockMatrixGroup>(cell));
    return cells;
}

nlohmann::json SlotsJson(const WoodenblockPuzzleSlotList& slots) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& slot : slots)
        out.push_back(slot ? CellsJson(*slot) : nlohmann::json(nullptr));
    return out;
}

WoodenblockPuzzleSlotList ReadSlots(const nlohmann::json& j) {
    WoodenblockPuzzleSlotList slots;
    for (const nlohmann::json& slot : j.get_ref<const nlohmann::json::array_t&>()) {
        // A null slot keeps its place, so the slots after it do not move up: [null, []] gives a
        // null slot followed by an empty one.
        if (slot.is_null())
            slots.emplace_back();
        else
            slots.emplace_back(ReadCells(slot));
    }
    return slots;
}

// Each kind of saved field: Saved gives its JSON; Read takes a present, non-null value back or
// throws.
nlohmann::json Saved(int value) {
    return value;
}

void Read(const nlohmann::json& j, int& field, const char*) {
    // The library's own get<int>() would quietly cut 2.5 to 2 and convert a number too large for
    // an int, so the value is judged first.
    std::optional<int> number = Velorn::JsonInteger<int>(j);
    if (!number) throw UnreadableValue(Quoted(j) + " is no whole number an int holds");
    field = *number;
}

nlohmann::json Saved(const std::optional<std::string>& text) {
    return OrNull(text);
}

void Read(const nlohmann::json& j, std::optional<std::string>& field, const char*) {
    if (!j.is_string()) throw UnreadableValue(Quoted(j) + " is no text");
    field = j.get<std::string>();
}

nlohmann::json Saved(const std::map<std::string, int>& counts) {
    return counts;
}

// An entry that is no count is left out alone, with its own line; the others stay.
void Read(const nlohmann::json& j, std::map<std::string, int>& field, const char* key) {
    if (!j.is_object()) throw UnreadableValue(Quoted(j) + " is no map of counts");
    for (const auto& [entry, value] : j.items()) {
        // Given {"3": 2, "4": "x"}, the count for 3 is kept and the entry for 4 is only logged.
        // Throwing here would cost the player the whole map.
        if (std::optional<int> count = Velorn::JsonInteger<int>(value))
            field.emplace(entry, *count);
        else
            Velorn::Log::e(
                "The player record's {0} leaves out its entry \"{1}\": {2} is no whole number an int holds",
                key, entry, Quoted(value));
    }
}

nlohmann::json Saved(const std::shared_ptr<TreasureChestData>& chest) {
    return OrNull(chest);
}

void Read(const nlohmann::json& j, std::shared_ptr<TreasureChestData>& field, const char*) {
    // A null never gets this far, since ReadSaved returns on it first; what is refused here is a
    // value of another kind, such as a number or a list.
    if (!j.is_object()) throw UnreadableValue(Quoted(j) + " is no chest");
    field = SharedOrNull<TreasureChestData>(j);
}

nlohmann::json Saved(const std::optional<WoodenblockCellList>& cells) {
    return cells ? CellsJson(*cells) : nlohmann::json(nullptr);
}

void Read(const nlohmann::json& j, std::optional<WoodenblockCellList>& field, const char*) {
    field = ReadCells(j);
}

nlohmann::json Saved(const std::optional<WoodenblockPuzzleSlotList>& slots) {
    return slots ? SlotsJson(*slots) : nlohmann::json(nullptr);
}

void Read(const nlohmann::json& j, std::optional<WoodenblockPuzzleSlotList>& field, const char*) {
    field = ReadSlots(j);
}

// Checks of single fields beyond their kind, for what the game computes with.
void IsNumberText(std::optional<std::string>& text, const char*) {
    if (text && !Velorn::Helper::TryParseDouble(*text))
        throw UnreadableValue(Quoted(*text) + " is no number");
}

// Uses the same test as SetLastPlayTime, so a file can bring in no time that the setter would
// refuse. An absent text passes.
void IsPlayTime(std::optional<std::string>& text, const char*) {
    if (text && !PlayerInfoData::PlayTimeSeconds(*text))
        throw UnreadableValue(Quoted(*text) + " is no moment of the calendar in whole seconds");
}

// A level off the road is taken as its nearer end.
void OnTheLevelRoad(int& level, const char* key) {
    // Mends the value instead of throwing, because a throw would send the player back to the
    // default level. A saved 0 reads as 1, and a level above kMaxLevel reads as kMaxLevel.
    const int onRoad = std::clamp(level, 1, PlayerInfoData::kMaxLevel);
    if (onRoad == level) return;
    Velorn::Log::e("The player record's {0} {1} is no level from 1 to {2}: it reads as {3}", key, level,
                   PlayerInfoData::kMaxLevel, onRoad);
    level = onRoad;
}

// The saved fields in the file's order, each under its own name, with the checks a loaded value
// passes: the one list that the writer and the reader both follow.
template <class Record, class Visit>
void ForEachSavedField(Record& d, Visit&& visit) {
    // Record is const when writing and mutable when reading, so one list serves both. The name is
    // the key in the file: after a renaming, the value in an existing file counts as missing. A
    // new field is saved only once it has a line here, and its type needs a Saved and a Read
    // overload.
    visit("coinNumStr", d.coinNumStr, IsNumberText);
    visit("coinNum", d.coinNum);
    visit("diamondNum", d.diamondNum);
    visit("starCount", d.starCount);
    visit("tipCount", d.tipCount);
    visit("curLevel", d.curLevel, OnTheLevelRoad);
    visit("lastPlayTime", d.lastPlayTime, IsPlayTime);
    visit("progressLevel", d.progressLevel);
    visit("progressStar", d.progressStar);
    visit("m_CurrentBackground", d.m_CurrentBackground);
    visit("levelEnterDic", d.levelEnterDic);
    visit("levelPassDic", d.levelPassDic);
    visit("UserIsPassSmallGameList", d.UserIsPassSmallGameList);
    visit("treasureChestData", d.treasureChestData);
    visit("woodenblockMatrixGroups", d.woodenblockMatrixGroups);
    visit("puzzleDatas", d.puzzleDatas);
    visit("sandCount", d.sandCount);
    visit("curScore", d.curScore);
    visit("bastScore", d.bastScore);
    visit("bomCount", d.bomCount);
    visit("rotateCount", d.rotateCount);
    visit("clearerCount", d.clearerCount);
    visit("lastScore", d.lastScore);
    visit("guidNum", d.guidNum);
    visit("sonGuidNum", d.sonGuidNum);
    visit("totalSandtime", d.totalSandtime);
    visit("tdLevelCloudSaveData", d.tdLevelCloudSaveData);
}

// A missing or null value keeps the constructor's, as in a file of an older version; so does one
// that does not read, with one error line naming the field, and the rest of the record still loads.
template <class T, class... Check>
void ReadSaved(const nlohmann::json& j, const char* key, T& field, Check... check) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        // Read and checked in a separate value, so the field changes only after every step has
        // passed. A lastPlayTime of "abc" reads as text, then fails IsPlayTime, and the field is
        // left untouched.
        T value{};
        Read(*it, value, key);
        (check(value, key), ...);
        field = std::move(value);
    } catch (const std::exception& e) {
        // Catches the json library's exceptions as well as UnreadableValue, so one bad field
        // cannot stop those after it.
        Velorn::Log::e("The player record's {0} does not read and keeps its default: {1}", key, e.what());
    }
}

}  // namespace

void to_json(nlohmann::json& j, const PlayerInfoData& d) {
    j = nlohmann::json::object();
    // The trailing auto... takes in the checks and ignores them: they apply to loaded values only,
    // and a record is written just as it stands.
    ForEachSavedField(d, [&j](const char* key, const auto& field, auto...) { j[key] = Saved(field); });
}

void from_json(const nlohmann::json& j, PlayerInfoData& d) {
    // Nothing of a record that is no object can be told apart: the file is a damaged one.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the player record is no object", &j);
    // Keys in the file that the list does not name are ignored. The record passed in should be
    // freshly constructed, because a field that is missing or does not read keeps whatever it
    // already holds.
    ForEachSavedField(
        d, [&j](const char* key, auto& field, auto... check) { ReadSaved(j, key, field, check...); });
}

}  // namespace Halvane::Game
