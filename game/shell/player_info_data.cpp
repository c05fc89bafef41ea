/*
 * Holds the player's saved progress: coins, levels, tutorial steps, counters and the wooden-block
 * board, with their JSON form. Most changes go through a method that alters the field and marks
 * the data dirty, and some also send an event for listeners. After loading, OnDataLoadFinish
 * applies the kept level text and fills in absent parts, and Init rebuilds the coin number from
 * its text. The coin number and its text must change together, which is why each coin method calls
 * SetCoinText.
 */
#include "game/shell/player_info_data.h"

#include "framework/core/custom_extensions.h"
#include "framework/core/event_system.h"
#include "framework/core/helper.h"
#include "framework/core/json_fields.h"
#include "framework/core/log.h"
#include "framework/sdk/gg_mgr.h"
#include "game/shell/event_id.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/player_info_time_observer.h"
#include "game/shell/time_update_mgr.h"
#include "game/tables/td_levels_table.h"

namespace Halvane::Game {
namespace {

// The board is square: 10 by 10 gives 100 cells.
constexpr int kBoardSize = 10;
// The number of piece slots that CheckAndInit makes sure exist.
constexpr int kPieceSlots = 3;
// The countdown a newly created treasure chest starts with.
constexpr int kChestCountDown = 3600;

void Send(EventID key) {
    Velorn::EventSystem::S()->Send(key);
}

// A stored integer text; none reads as 0.
int64_t StoredInt64(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::optional<int64_t> value = Velorn::Helper::TryParseInt64(*text);
    // Absent text is an ordinary case, but text that is present and no integer is an error and
    // throws.
    if (!value) throw engine::FormatException("Input string was not in a correct format.");
    return *value;
}

}  // namespace

// The text is what gets saved and what Init reads back, so a change of m_CoinNum without this call
// would be lost on the next load.
void PlayerInfoData::SetCoinText() {
    coinNumStr = Velorn::NumberText(m_CoinNum);
}

// Sets the starting values of a player: level 1, no coins or diamonds, 5 tips. The board, the
// chest and the pass records are left alone.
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

// Creates the absent parts first, then zeroes the score, the block tools and the tutorial steps.
// Coins and level are not touched; SetDefaultValue sets those.
void PlayerInfoData::InitWithEmptyData() {
    CheckAndInit();
    curScore = 0;
    bomCount = 0;
    rotateCount = 0;
    guidNum = 0;
    sonGuidNum = 0;
    totalSandtime = 0;
}

// Adds only what is absent, so it can run on a new player and on a loaded one without overwriting
// the chest, board or pieces.
void PlayerInfoData::CheckAndInit() {
    if (!treasureChestData) {
        treasureChestData = std::make_shared<TreasureChestData>();
        treasureChestData->m_LeftCountDown = kChestCountDown;
    }
    // Tests for absence, not emptiness: a list that is present but empty is kept as it is.
    if (!woodenblockMatrixGroups) {
        woodenblockMatrixGroups.emplace();
        InitAllMatrixGroup();
    }
    if (!puzzleDatas) puzzleDatas.emplace();
    // Pads a short list with empty slots and never shortens a longer one: with one slot stored,
    // two are added.
    while (puzzleDatas->size() < kPieceSlots)
        puzzleDatas->emplace_back();
    SetDataDirty();
}

// Appends the cells without clearing the list, so it expects an empty one; a second call would
// leave 200 cells. CheckAndInit calls it right after creating the list.
void PlayerInfoData::InitAllMatrixGroup() {
    if (!woodenblockMatrixGroups) woodenblockMatrixGroups.emplace();
    // The order is x first, then y: cell (x, y) lands at index x * 10 + y, so (2, 3) is entry 23.
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y)
            woodenblockMatrixGroups->push_back(WoodenblockMatrixGroup::Make(MatrixGroupState::Null, x, y));
    }
    SetDataDirty();
}

void PlayerInfoData::OnDataLoadFinish() {
    std::optional<std::string> pulled;
    // The hook may be unset; then no cloud text is passed and only the kept text is offered to the
    // table.
    if (GameDataMgr::s_PulledCloudLevelData) pulled = GameDataMgr::s_PulledCloudLevelData();
    TDLevelsTable::ApplyKeptLevelText(tdLevelCloudSaveData, pulled);
    CheckAndInit();
}

// Must run after the saved fields are read, because the coin number comes from the loaded text.
void PlayerInfoData::Init() {
    // A file of an older version may hold no coin text: its coins are the constructor's 0.
    m_CoinNum = coinNumStr ? Velorn::CustomExtensions::Parse2Double(*coinNumStr) : 0.0;
    m_TimeObserver = std::make_shared<PlayerInfoTimeObserver>();
    TimeUpdateMgr::S()->AddObserver(m_TimeObserver);
}

void PlayerInfoData::AddCoinNum(double delta) {
    // A cost above the balance empties it instead of going negative: 30 coins and a delta of -50
    // give 0.
    m_CoinNum = std::max(0.0, m_CoinNum + delta);
    SetCoinText();
    // Sent after number and text are both updated, so a listener that reads either sees the new
    // amount.
    Send(EventID::OnAddCoinNum);
    SetDataDirty();
}

// Sets the amount as given, without the floor at 0 that AddCoinNum applies. It sends the same
// event, so listeners cannot tell a set from an add.
void PlayerInfoData::SetCoinNum(double value) {
    m_CoinNum = value;
    SetCoinText();
    Send(EventID::OnAddCoinNum);
    SetDataDirty();
}

void PlayerInfoData::OnReset() {
    m_CoinNum = 0;
    SetCoinText();
    Send(EventID::OnAddCoinNum);
    SetDataDirty();
}

void PlayerInfoData::AddDiamondNum(int delta) {
    // Held at 0 like the coins: 3 diamonds and a delta of -5 leave 0.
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
    // Called before the level changes, so it reports the level being left, not the one being
    // entered.
    if (Velorn::GgMgr* gg = Velorn::GgMgr::S()) gg->UpdateLevelCount(curLevel);
    curLevel += delta;
    // Past the last level the game starts over at 1 and forgets which chats and small games were
    // passed; any excess is dropped, not carried on. The enter counts stay.
    if (curLevel > kMaxLevel) {
        curLevel = 1;
        levelPassDic.clear();
        UserIsPassSmallGameList.clear();
    }
    SetDataDirty();
}

void PlayerInfoData::UpdateLevel(int level) {
    curLevel = level;
    auto it = UserIsPassSmallGameList.find(std::to_string(level));
    // Only an existing count is reset; a level without an entry already reads as 0.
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

// Looks up without inserting, unlike operator[], so asking about a level leaves no entry behind.
// UserIsPassCurrentLevelChat relies on that, as it takes any entry as a pass.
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

// Tests whether an entry exists, not its count.
bool PlayerInfoData::UserIsPassCurrentLevelChat() const {
    return levelPassDic.count(std::to_string(curLevel)) > 0;
}

// The small game belongs to the level before the current one: at level 7 the key is "6". Level 1
// has none before it and uses "1", so levels 1 and 2 share a key.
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
// long as curLevel stays the same between them.
void PlayerInfoData::UpdateUserPassSmallGameCount() {
    Increase(UserIsPassSmallGameList, SmallGameKey(), 1);
    SetDataDirty();
}

void PlayerInfoData::SetLastPlayTime(const std::string& time) {
    // A file of an older version may hold no time: it counts as 0.
    if (StoredInt64(time) > StoredInt64(lastPlayTime)) {
        // The time only moves forward, and the texts are compared as numbers: "1000" replaces
        // "999", though it sorts before it as text. An equal or earlier time changes nothing and
        // does not mark the data.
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
    // A new main step starts with its sub-steps at 0, so this reset must stay with the increment.
    sonGuidNum = 0;
    SetDataDirty();
    // A main step is saved at once, while the sub-step methods below only mark the data dirty.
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

// Changes no list itself; it only marks the data dirty.
void PlayerInfoData::SetList() {
    SetDataDirty();
}

// Creates the list on first access, so the caller gets a usable reference even for a record
// without one. The list made here is empty and holds no cells.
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

// Writes an absent value as JSON null, so the key is still in the file and absent stays distinct
// from empty text.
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
    // Makes a new object for each value, so nothing is shared with the JSON it was read from.
    return j.is_null() ? nullptr : std::make_shared<T>(j.get<T>());
}

// Hands the value under `key` to `read` unless it is missing or null: the field then keeps its
// constructor value.
template <class Read>
void IfPresent(const nlohmann::json& j, const char* key, Read read) {
    auto it = j.find(key);
    // Missing and null are treated alike. A null written by to_json therefore never overwrites a
    // field on reading, and CheckAndInit can later fill in what stayed absent.
    if (it != j.end() && !it->is_null()) read(*it);
}

void ReadText(const nlohmann::json& j, const char* key, std::optional<std::string>& field) {
    IfPresent(j, key, [&](const nlohmann::json& value) { field = value.get<std::string>(); });
}

// A null entry stays null, in memory and in the file.
nlohmann::json CellsJson(const WoodenblockCellList& cells) {
    nlohmann::json out = nlohmann::json::array();
    // Each cell keeps its position, null or not, so the list has the same length after a save and
    // a load.
    for (const WoodenblockCell& cell : cells)
        out.push_back(OrNull(cell));
    return out;
}

WoodenblockCellList ReadCells(const nlohmann::json& j) {
    WoodenblockCellList cells;
    // get_ref gives the array without a copy and throws if the value is not an array.
    for (const nlohmann::json& cell : j.get_ref<const nlohmann::json::array_t&>())
        cells.push_back(SharedOrNull<WoodenblockMatrixGroup>(cell));
    return cells;
}

// A slot has two distinct empty forms: an absent slot becomes null, a slot with no cells becomes
// an empty array.
nlohmann::json SlotsJson(const WoodenblockPuzzleSlotList& slots) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& slot : slots)
        out.push_back(slot ? CellsJson(*slot) : nlohmann::json(nullptr));
    return out;
}

WoodenblockPuzzleSlotList ReadSlots(const nlohmann::json& j) {
    WoodenblockPuzzleSlotList slots;
    for (const nlohmann::json& slot : j.get_ref<const nlohmann::json::array_t&>()) {
        // The null slot is added, not skipped, or the later slots would move up: [null, [..],
        // null] must come back as three slots.
        if (slot.is_null())
            slots.emplace_back();
        else
            slots.emplace_back(ReadCells(slot));
    }
    return slots;
}

}  // namespace

// These names are the file format and must match the ones in from_json; a name changed on one side
// only loses that field on loading.
void to_json(nlohmann::json& j, const PlayerInfoData& d) {
    j = nlohmann::json::object();
    // m_CoinNum itself is not written: this text stands for it, and Init turns it back into the
    // number.
    j["coinNumStr"] = OrNull(d.coinNumStr);
    j["coinNum"] = d.coinNum;
    j["diamondNum"] = d.diamondNum;
    j["starCount"] = d.starCount;
    j["tipCount"] = d.tipCount;
    j["curLevel"] = d.curLevel;
    j["lastPlayTime"] = OrNull(d.lastPlayTime);
    j["progressLevel"] = d.progressLevel;
    j["progressStar"] = d.progressStar;
    j["m_CurrentBackground"] = d.m_CurrentBackground;
    j["levelEnterDic"] = d.levelEnterDic;
    j["levelPassDic"] = d.levelPassDic;
    j["UserIsPassSmallGameList"] = d.UserIsPassSmallGameList;
    j["treasureChestData"] = OrNull(d.treasureChestData);
    j["woodenblockMatrixGroups"] =
        d.woodenblockMatrixGroups ? CellsJson(*d.woodenblockMatrixGroups) : nlohmann::json(nullptr);
    j["puzzleDatas"] = d.puzzleDatas ? SlotsJson(*d.puzzleDatas) : nlohmann::json(nullptr);
    j["sandCount"] = d.sandCount;
    j["curScore"] = d.curScore;
    j["bastScore"] = d.bastScore;
    j["bomCount"] = d.bomCount;
    j["rotateCount"] = d.rotateCount;
    j["clearerCount"] = d.clearerCount;
    j["lastScore"] = d.lastScore;
    j["guidNum"] = d.guidNum;
    j["sonGuidNum"] = d.sonGuidNum;
    j["totalSandtime"] = d.totalSandtime;
    j["tdLevelCloudSaveData"] = OrNull(d.tdLevelCloudSaveData);
}

// Fills the object in place, field by field, so an exception at a malformed field leaves the
// earlier ones already changed.
void from_json(const nlohmann::json& j, PlayerInfoData& d) {
    using Velorn::ReadField;
    ReadText(j, "coinNumStr", d.coinNumStr);
    ReadField(j, "coinNum", d.coinNum);
    ReadField(j, "diamondNum", d.diamondNum);
    ReadField(j, "starCount", d.starCount);
    ReadField(j, "tipCount", d.tipCount);
    ReadField(j, "curLevel", d.curLevel);
    ReadText(j, "lastPlayTime", d.lastPlayTime);
    ReadField(j, "progressLevel", d.progressLevel);
    ReadField(j, "progressStar", d.progressStar);
    ReadField(j, "m_CurrentBackground", d.m_CurrentBackground);
    ReadField(j, "levelEnterDic", d.levelEnterDic);
    ReadField(j, "levelPassDic", d.levelPassDic);
    ReadField(j, "UserIsPassSmallGameList", d.UserIsPassSmallGameList);
    // The null case never reaches this call, since IfPresent filters it out; a chest the object
    // already has is then kept.
    IfPresent(j, "treasureChestData", [&](const nlohmann::json& value) {
        d.treasureChestData = SharedOrNull<TreasureChestData>(value);
    });
    IfPresent(j, "woodenblockMatrixGroups",
              [&](const nlohmann::json& value) { d.woodenblockMatrixGroups = ReadCells(value); });
    IfPresent(j, "puzzleDatas", [&](const nlohmann::json& value) { d.puzzleDatas = ReadSlots(value); });
    ReadField(j, "sandCount", d.sandCount);
    ReadField(j, "curScore", d.curScore);
    ReadField(j, "bastScore", d.bastScore);
    ReadField(j, "bomCount", d.bomCount);
    ReadField(j, "rotateCount", d.rotateCount);
    ReadField(j, "clearerCount", d.clearerCount);
    ReadField(j, "lastScore", d.lastScore);
    ReadField(j, "guidNum", d.guidNum);
    ReadField(j, "sonGuidNum", d.sonGuidNum);
    ReadField(j, "totalSandtime", d.totalSandtime);
    ReadText(j, "tdLevelCloudSaveData", d.tdLevelCloudSaveData);
}

}  // namespace Halvane::Game
