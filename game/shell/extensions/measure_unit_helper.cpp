/*
 * The static parts are a working copy of the stored counter. The four-part AddCount loads them
 * with Init, adds from the ones upward, and calls Save only if every step succeeded. Step handles
 * carry and borrow by calling the add function of the next higher part. The one-part add functions
 * change memory only, so without Save the next Init discards their result.
 */
#include "game/shell/extensions/measure_unit_helper.h"

#include "engine/io/player_prefs.h"
#include "framework/core/format/string_format.h"

namespace Halvane::Game {

using engine::PlayerPrefs;

void MeasureUnitHelper::Init() {
    m_BillCount = PlayerPrefs::GetInt(BILL_COUNT_KEY, 0);
    m_MillCount = PlayerPrefs::GetInt(MILLL_COUNT_KEY, 0);
    m_KillCount = PlayerPrefs::GetInt(THOUSAND_COUNT_KEY, 0);
    m_NormalCount = PlayerPrefs::GetInt(NORAML_COUNT_KEY, 0);
}

void MeasureUnitHelper::Save() {
    PlayerPrefs::SetInt(BILL_COUNT_KEY, m_BillCount);
    PlayerPrefs::SetInt(MILLL_COUNT_KEY, m_MillCount);
    PlayerPrefs::SetInt(THOUSAND_COUNT_KEY, m_KillCount);
    PlayerPrefs::SetInt(NORAML_COUNT_KEY, m_NormalCount);
}

namespace {

// A part with the next lower one as its thousandths: 12 and 345 give "12.345".
std::string PartText(int part, int lower, const char* letter) {
    // The division keeps leading zeros: 12 and 5 give "12.005". A part below 1000 with three
    // decimals fits in the seven digits.
    return Velorn::ToText(static_cast<float>(part) + static_cast<float>(lower) / MeasureUnitHelper::m_Scale,
                          "G7") +
           letter;
}

}  // namespace

std::string MeasureUnitHelper::GetTotalCount() {
    Init();
    if (m_BillCount != 0) return PartText(m_BillCount, m_MillCount, m_Billion);
    return GetNoBillCount();
}

std::string MeasureUnitHelper::GetNoBillCount() {
    if (m_MillCount != 0) return PartText(m_MillCount, m_KillCount, m_Millsion);
    return GetNoMillCount();
}

std::string MeasureUnitHelper::GetNoMillCount() {
    if (m_KillCount != 0) return PartText(m_KillCount, m_NormalCount, m_Thousand);
    return GetNoKillCount();
}

std::string MeasureUnitHelper::GetNoKillCount() {
    return std::to_string(m_NormalCount);
}

bool MeasureUnitHelper::AddCount(int BCount, int MCount, int KCount, int normal) {
    Init();
    bool ones = AddCount(normal);
    bool thousands = AddThousonudCount(KCount);
    bool millions = AddMillCount(MCount);
    bool billions = AddBillCount(BCount);
    // A failed borrow can leave some parts already changed in memory; leaving before Save keeps
    // the store as it was, and the next Init reloads it.
    if (!(ones && thousands && millions && billions)) return false;
    Save();
    return true;
}

bool MeasureUnitHelper::CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    Init();
    const int stored[] = {m_BillCount, m_MillCount, m_KillCount, m_NormalCount};
    const int given[] = {BCount, MCount, KCount, normal};
    for (int i = 0; i < 4; ++i) {
        // The highest differing part decides, which holds while lower parts stay within 0 to 999:
        // 2 million beats 1 million 999 thousand at the second entry.
        if (stored[i] != given[i]) return stored[i] > given[i];
    }
    return true;
}

bool MeasureUnitHelper::Step(int& unit, int amount, bool (*next)(int), bool higherAllZero) {
    int v = unit + amount;
    if (v < 0) {
        // Nothing higher to borrow from, so this part is left unchanged.
        if (higherAllZero) return false;
        // 200 plus -300 is -100, which becomes 900 with one unit borrowed from the next part.
        unit = v + m_Scale;
        return next(-1);
    }
    unit = v;
    if (unit >= m_Scale) {
        // 700 plus 500 is 1200, which leaves 200 and carries 1. One carry is enough because 999
        // plus 1000 is still below 2000.
        unit %= m_Scale;
        return next(1);
    }
    return true;
}

bool MeasureUnitHelper::AddCount(int index) {
    // A borrow can run through several parts: 1 million minus 1 turns the ones to 999, the
    // thousands to 999 and the millions to 0.
    return Step(m_NormalCount, index, &AddThousonudCount,
                m_KillCount == 0 && m_MillCount == 0 && m_BillCount == 0);
}

bool MeasureUnitHelper::AddThousonudCount(int index) {
    return Step(m_KillCount, index, &AddMillCount, m_MillCount == 0 && m_BillCount == 0);
}

bool MeasureUnitHelper::AddMillCount(int index) {
    return Step(m_MillCount, index, &AddBillCount, m_BillCount == 0);
}

bool MeasureUnitHelper::AddBillCount(int index) {
    m_BillCount += index;
    // Billions have no higher part, so they may grow past 999, and a negative value is the
    // failure.
    return m_BillCount >= 0;
}

}  // namespace Halvane::Game
