#include "framework/features/sign_system.h"

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/format/string_format.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// The stored form of a day; earlier records in the invariant "MM/dd/yyyy" form still read.
constexpr const char* kDayFormat = "{0:yyyy-MM-dd}";

DateTime Today() {
    return engine::WallClock::Now().Date();
}

}  // namespace

SignSystem::SignState::SignState(std::string name, int maxIndex)
    : m_Name(std::move(name)),
      m_LastSignDayKey(Format(kLastSignDayKeyPattern, m_Name)),
      m_LastSignDayIndexKey(Format(kLastSignDayIndexKeyPattern, m_Name)),
      m_MaxSignIndex(maxIndex) {
    Load();
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = PlayerPrefs::GetInt(m_LastSignDayIndexKey, -1);
    // A damaged index must neither overflow into the next day nor leave a day no index can sign.
    if (m_LastSignIndex < -1 || m_LastSignIndex > m_MaxSignIndex) {
        Log::w("The stored sign-in index {0} under {1} is outside 0 to {2}: read as none", m_LastSignIndex,
               m_LastSignDayIndexKey, m_MaxSignIndex);
        m_LastSignIndex = -1;
    }
    std::string stored = PlayerPrefs::GetString(m_LastSignDayKey, "");
    if (!stored.empty()) {
        try {
            int days = (Today() - CustomExtensions::Parse2DateTime(stored).Date()).Days();
            if (days <= 0) {
                m_SignAbleIndex = -1;
                return;
            }
            if (days == 1) {
                m_SignAbleIndex = m_LastSignIndex + 1;
                if (m_SignAbleIndex <= m_MaxSignIndex) return;
            }
        } catch (const engine::FormatException&) {
            // A day that does not read starts the cycle again, as a missing one does.
        }
    }
    Reset();
}

bool SignSystem::SignState::Sign() {
    if (m_SignAbleIndex < 0) return false;
    Save();
    m_LastSignIndex = m_SignAbleIndex;
    m_SignAbleIndex = -1;
    return true;
}

void SignSystem::SignState::Save() {
    PlayerPrefs::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    PlayerPrefs::SetString(m_LastSignDayKey, Format(kDayFormat, Today()));
}

void SignSystem::SignState::Reset() {
    m_SignAbleIndex = 0;
    m_LastSignIndex = -1;
    PlayerPrefs::DeleteKey(m_LastSignDayIndexKey);
    PlayerPrefs::DeleteKey(m_LastSignDayKey);
}

void SignSystem::SignState::Reset2NextSignDay() {
    PlayerPrefs::SetString(m_LastSignDayKey, Format(kDayFormat, Today()));
    Load();
}

void SignSystem::InitSignSystem() {
    // The bus refuses a second registration: its empty answer must not replace the first one.
    if (!m_PassDay)
        m_PassDay = Listen(EngineEventID::OnDateUpdate, OnEvent(this, &SignSystem::OnPassDayEvent));
}

SignSystem::SignState* SignSystem::weekSignState() {
    if (!m_WeekSignState) m_WeekSignState = std::make_unique<SignState>("week", 6);
    return m_WeekSignState.get();
}

void SignSystem::OnPassDayEvent(int key, const engine::ObjectArray& args) {
    weekSignState()->Check();
    EventSystem::S()->Send(EngineEventID::OnSignStateChange);
}

}  // namespace Velorn
