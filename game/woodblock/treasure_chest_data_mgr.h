// TreasureChestDataMgr: the working copy of the wooden-block chest's state, stored back into the
// player record's chest. The display refreshes its countdown from the wall clock every frame, the
// board restarts it when the chest falls due, and coin changes (OnChangeTreasure) and cleared
// lines (OnEliminateBlocks) store it. A plain singleton, made on first use once the record is
// loaded, that lives as long as the process.
#pragma once
#include <cstdint>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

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
    // The instant of the last refresh (seconds since 1970, universal time); 0 when unknown.
    int64_t m_LastUtcTime = 0;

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
    // Whole seconds since 1970 of the device clock, in universal time.
    static int64_t GetUtcTimeNow();
    static bool CheckIsInit();
    // Takes the time passed since the last refresh off the countdown, which stops at 0; true when
    // it changed. The time passed is that between the two instants, so that a night, a clock set
    // back or days away all count as what they are.
    bool CheckToRefreshTime();
    // A new chest record from the working copy replaces the record's; the file is written at the
    // record's next save.
    void SaveTreasureChestData();
    void ReadTreasureChestData();
    // A full countdown from now, stored and written to the file at once.
    void ResetTimer();

    // Reads the stored chest on a device that stored it before; otherwise starts a countdown,
    // keeping the coins a saved record holds.
    void OnSingletonInit() override;

    // [coins] (or nothing): adopts the coins, then stores.
    void OnChangeTreasure(int key, const engine::ObjectArray& param);
    void OnEliminateBlocks(int key, const engine::ObjectArray& param);

  private:
    // Seconds passed since the last refresh; 0 for a clock set back.
    int64_t ElapsedSince(int timeOfDay, int64_t utc) const;
    engine::ConnectionList m_Connections;
};

}  // namespace Halvane::Game
