// MeasureUnitHelper: a counter kept in four stored parts, billions, millions, thousands and ones,
// with carry and borrow between them, shown as a short text ("1.5B", "12.345M", "7"). The parts live
// in the preference store; every operation reads them afresh, so only what Save wrote survives.
// Each amount of an addition lies between -1000 and 1000.
#pragma once
#include <string>

namespace Halvane::Game {

class MeasureUnitHelper {
  public:
    static constexpr const char* BILL_COUNT_KEY = "Bill_count_key";
    static constexpr const char* MILLL_COUNT_KEY = "mill_count_key";
    static constexpr const char* THOUSAND_COUNT_KEY = "thousand_count_key";
    static constexpr const char* NORAML_COUNT_KEY = "normal_count_key";
    static constexpr const char* m_Billion = "B";
    static constexpr const char* m_Millsion = "M";
    static constexpr const char* m_Thousand = "K";
    static constexpr int m_Scale = 1000;

    static void Init();
    static std::string GetTotalCount();
    // Adds all four parts; false, with nothing stored, when the counter would go below zero.
    static bool AddCount(int BCount, int MCount, int KCount, int normal);
    // Whether the stored count is at least the given one.
    static bool CompareToTotal(int BCount, int MCount, int KCount, int normal);
    static void Save();

    static bool AddCount(int index);
    static bool AddThousonudCount(int index);
    static bool AddMillCount(int index);
    static bool AddBillCount(int index);
    static std::string GetNoBillCount();
    static std::string GetNoMillCount();
    static std::string GetNoKillCount();

    static inline int m_BillCount = 0;
    static inline int m_MillCount = 0;
    static inline int m_KillCount = 0;
    static inline int m_NormalCount = 0;

  private:
    // One unit step of the parts below billions: carry or borrow one unit of the next part.
    static bool Step(int& unit, int amount, bool (*next)(int), bool higherAllZero);
};

}  // namespace Halvane::Game
