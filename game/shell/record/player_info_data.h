// PlayerInfoData: the one saved record of the game: chat-level progress and the per-level counters
// that decide the next panel, small-game passes, currencies, the chat background, the wooden-block
// board, pieces, props, scores and chest, and the kept cloud copy of the levels table. It lives in
// GameData for the life of the process and is written only by forced saves (GameDataMgr::Save).
// Public fields are saved under their own names; a key missing from an older file keeps the
// constructor's value, and so does a value that does not read (with an error line naming the field),
// while the rest of the record loads. The level is kept on the road 1 .. kMaxLevel. Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/modules/data_dirty_handler.h"
#include "game/woodblock/board/treasure_chest_data.h"
#include "game/woodblock/board/woodenblock_record.h"

namespace Halvane::Game {

class PlayerInfoTimeObserver;

class PlayerInfoData : public Velorn::DataDirtyHandler {
  public:
    // The chat levels cycle 1 .. kMaxLevel .. 1.
    static constexpr int kMaxLevel = 128;

    PlayerInfoData() = default;
    // The board model's view of the record keeps the record's address.
    PlayerInfoData(const PlayerInfoData&) = delete;
    PlayerInfoData& operator=(const PlayerInfoData&) = delete;

    // Coins as text, the saved form of the coin value; none in files of older versions.
    std::optional<std::string> coinNumStr;
    int coinNum = 0;
    int diamondNum = 0;
    int starCount = 0;
    int tipCount = 0;
    int curLevel = 3;
    // Seconds since 1970-01-01 00:00 on the local clock, or "0"; none in files of older versions.
    std::optional<std::string> lastPlayTime;
    int progressLevel = 5;
    int progressStar = 1000;
    double m_CoinNum = 0;
    int m_CurrentBackground = 0;
    // Keyed by the level number as decimal text.
    std::map<std::string, int> levelEnterDic;
    std::map<std::string, int> levelPassDic;
    std::map<std::string, int> UserIsPassSmallGameList;
    std::shared_ptr<TreasureChestData> treasureChestData;
    // x-major: the cell (x, y) is at x * 10 + y. The wooden-block board holds these very cell
    // objects once it has loaded or saved, so a change on the board is in the next saved file.
    std::optional<WoodenblockCellList> woodenblockMatrixGroups;
    std::optional<WoodenblockPuzzleSlotList> puzzleDatas;
    int sandCount = 0;
    int curScore = 0;
    int bastScore = 0;
    int bomCount = 0;
    int rotateCount = 0;
    int clearerCount = 0;
    int lastScore = 0;
    int guidNum = 0;
    int sonGuidNum = 0;
    int totalSandtime = 0;
    std::optional<std::string> tdLevelCloudSaveData;
    std::shared_ptr<PlayerInfoTimeObserver> m_TimeObserver;
    float m_LastSendEventTime = 0;

    void SetDefaultValue();
    void InitWithEmptyData();
    void CheckAndInit();
    void InitAllMatrixGroup();
    // Adopts the cloud level text pulled in this run and lays the kept text over the levels table; a
    // text that does not parse is logged and changes neither the table nor the record.
    void OnDataLoadFinish();
    void Init();

    double GetCoinNum() const { return m_CoinNum; }
    int GetDiamondNum() const { return diamondNum; }
    int GetStarCount() const { return starCount; }
    int GetTipCount() const { return tipCount; }
    int GetLevel() const { return curLevel; }
    int GetCurrentBackground() const { return m_CurrentBackground; }

    void AddCoinNum(double delta);
    void SetCoinNum(double value);
    void OnReset();
    void AddDiamondNum(int delta);
    void AddStarCount(int delta);
    void AddTipCount(int delta);
    // Reports the level before the rise; past kMaxLevel the level is 1 again and the pass maps are
    // emptied (the enter counts stay). Below 1 it stays at 1, with an error line.
    void AddLevel(int delta);
    // A level outside 1 .. kMaxLevel is refused with an error line.
    void UpdateLevel(int level);
    void AddProgressLevel(int n);
    void AddProgressStar(int n);

    int GetLevelEnterCount(const std::string& level) const;
    int GetLevelPassCount(const std::string& level) const;
    void UpdateLevelEnterCount(const std::string& level, int count);
    void UpdateLevelPassCount(const std::string& level, int count);
    bool UserIsPassCurrentLevelChat() const;
    // The small games after winning chat level N run at curLevel N + 1: their key is curLevel - 1
    // ("1" at level 1).
    std::string SmallGameKey() const;
    int GetUserPassCurrentLevelSmallGameCount() const;
    int GetPassSmallGameCountByLevelNumber(const std::string& level) const;
    void UpdateUserPassSmallGameCount();
    // Stores the time only when it is later than the stored one; a time that is no moment of the
    // calendar is refused with an error line.
    void SetLastPlayTime(const std::string& time);
    // A last play time's whole seconds since 1970-01-01 00:00 of the local clock; none when the text
    // is no 64-bit integer or names no moment of the calendar (the years 1 to 9999).
    static std::optional<int64_t> PlayTimeSeconds(std::string_view text);
    void SetCurrentBackground(int n);

    void AddGuidNumber();
    void SetGuidNumber(int n);
    void AddSonGuidNum();
    void SetSonGuidNum(int n);
    void SetSandCount(int n);
    void AddSandCount(int n);
    void SetCurScore(int n);
    void SetBastScore(int n);
    void SetBomCount(int n);
    void AddBomCount(int n);
    void SetRotateCount(int n);
    void AddRotateCount(int n);
    void SetClearerCount(int n);
    void AddClearerCount(int n);
    void AddTotalSandtime(int n);
    void AddTreasureCount(int n);
    // Callers change the board or piece lists in place.
    void SetList();

    // What the wooden-block board model reads and writes of this record.
    WoodenblockRecord* woodenblockRecord() { return &m_WoodenblockRecord; }

  private:
    // The record's fields under the board model's names (a field and a method cannot share one).
    class WoodenblockRecordView final : public WoodenblockRecord {
      public:
        explicit WoodenblockRecordView(PlayerInfoData& record) : m_Record(record) {}
        // A list the record does not hold yet is created empty.
        WoodenblockCellList& woodenblockMatrixGroups() override;
        WoodenblockPuzzleSlotList& puzzleDatas() override;
        int curScore() const override { return m_Record.curScore; }
        int bastScore() const override { return m_Record.bastScore; }
        void SetCurScore(int score) override { m_Record.SetCurScore(score); }
        void SetBastScore(int score) override { m_Record.SetBastScore(score); }
        void SetList() override { m_Record.SetList(); }

      private:
        PlayerInfoData& m_Record;
    };

    void SetCoinText();
    static int CountIn(const std::map<std::string, int>& map, const std::string& key);
    static void Increase(std::map<std::string, int>& map, const std::string& key, int count);

    WoodenblockRecordView m_WoodenblockRecord{*this};
};

void to_json(nlohmann::json& j, const PlayerInfoData& data);
void from_json(const nlohmann::json& j, PlayerInfoData& data);

}  // namespace Halvane::Game
