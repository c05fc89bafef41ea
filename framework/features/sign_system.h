// SignSystem: the daily sign-in cycle of seven days (indices 0 to 6): which day the player may sign
// today, which was signed last, and whether the cycle goes on or starts again. The state lives in
// two preference keys, so it survives restarts, and is read again whenever the calendar day
// changes. Days are stored as "yyyy-MM-dd", whatever the device's region. A plain singleton for the
// whole process; main thread only.
#pragma once
#include <memory>
#include <string>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class SignSystem : public TSingleton<SignSystem> {
  public:
    class SignState {
      public:
        SignState(std::string name, int maxIndex);

        bool isSignAble() const { return m_SignAbleIndex >= 0; }
        int lastSignIndex() const { return m_LastSignIndex; }
        int signAbleIndex() const { return m_SignAbleIndex; }
        int maxSignIndex() const { return m_MaxSignIndex; }
        const std::string& lastSignDayKey() const { return m_LastSignDayKey; }
        const std::string& lastSignDayIndexKey() const { return m_LastSignDayIndexKey; }

        void Check() { Load(); }
        // Reads the state again from the stored record and today's date.
        void Load();
        // Signs the signable day: false (and nothing written) when none is.
        bool Sign();
        // Stores the signable index and today's date.
        void Save();
        // Starts the cycle again: index 0 signable, nothing signed. The record is removed, which a
        // later load (today or on any other day) reads the same way.
        void Reset();
        // Stores today's date and keeps the stored index: nothing is signable until tomorrow, when
        // the index after the stored one is.
        void Reset2NextSignDay();

      private:
        std::string m_Name;
        std::string m_LastSignDayKey;
        std::string m_LastSignDayIndexKey;
        int m_LastSignIndex = -1;
        int m_MaxSignIndex = 0;
        int m_SignAbleIndex = -1;
    };

    static constexpr const char* kLastSignDayKeyPattern = "sign_key_{0}_1298";
    static constexpr const char* kLastSignDayIndexKeyPattern = "signindex_key_{0}_1298";

    // Re-reads the cycle at every date change.
    void InitSignSystem();
    // The one cycle, "week" with indices 0 to 6, made (and loaded) on first use.
    SignState* weekSignState();
    void OnPassDayEvent(int key, const engine::ObjectArray& args);

  private:
    std::unique_ptr<SignState> m_WeekSignState;
    engine::Connection m_PassDay;
};

}  // namespace Velorn
