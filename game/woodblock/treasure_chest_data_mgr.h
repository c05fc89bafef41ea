// TreasureChestDataMgr: the working copy of the wooden-block chest's state, stored back into the
// player record's chest. The board reads its countdown each frame of play and restarts it when the
// chest falls due. A plain singleton, made on first use once the record is loaded.
#pragma once
#include "framework/core/singleton.h"

namespace Halvane::Game {

class TreasureChestDataMgr : public Velorn::TSingleton<TreasureChestDataMgr> {
  public:
    // Seconds of a full countdown.
    static constexpr int kCountDown = 3600;
    // The preference key that says the chest was stored at least once on this device.
    static constexpr const char* kCheckIsInitKey = "CheckIsInit";

    int m_LastTime = 0;
    bool isOver = false;
    int m_LeftCountDown = 0;
    int m_TreasureCount = 0;
    int m_ChestCount = 0;

    int LeftCountDown() const { return m_LeftCountDown; }
    void LeftCountDown(int seconds) { m_LeftCountDown = seconds; }
    bool IsOver() const { return isOver; }
    void IsOver(bool value) { isOver = value; }
    int TreasureCount() const { return m_TreasureCount; }
    void TreasureCount(int value) { m_TreasureCount = value; }
    int ChestCount() const { return m_ChestCount; }
    void ChestCount(int value) { m_ChestCount = value; }

    // Seconds since local midnight of the device clock.
    static int GetTimeNow();
    static bool CheckIsInit();
    // A new chest record from the working copy replaces the record's; the file is written at the
    // record's next save.
    void SaveTreasureChestData();
    void ReadTreasureChestData();
    // A full countdown from now, stored and written to the file at once.
    void ResetTimer();
    // Advances the countdown; true when it changed.
    bool CheckToRefreshTime();

    // Reads the stored chest on a device that stored it before; otherwise starts a countdown,
    // keeping the coins a saved record holds.
    void OnSingletonInit() override;
};

}  // namespace Halvane::Game
