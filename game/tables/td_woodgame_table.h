// The wooden-block reward table ("woodgame"): value ranges of the chest and hourglass rewards.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Halvane::Game {

class TDWoodgame : public Velorn::TDRow<TDWoodgame> {
  public:
    static constexpr std::string_view ClassName = "TDWoodgame";
    int id() const { return m_Id; }
    std::string_view itemType() const { return m_ItemType; }
    int min() const { return m_Min; }
    int max() const { return m_Max; }

    static std::span<const Velorn::TDColumn<TDWoodgame>> Columns() {
        static const Velorn::TDColumn<TDWoodgame> columns[] = {
            Velorn::TDField<&TDWoodgame::m_Id>("Id"),
            Velorn::TDField<&TDWoodgame::m_ItemType>("ItemType"),
            Velorn::TDField<&TDWoodgame::m_Min>("Min"),
            Velorn::TDField<&TDWoodgame::m_Max>("Max"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    std::string_view m_ItemType;
    int m_Min = 0;
    int m_Max = 0;
};

class TDWoodgameTable : public Velorn::TDTable<TDWoodgameTable, TDWoodgame, int> {
  public:
    static constexpr std::string_view TableName = "woodgame";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    static int KeyOf(const TDWoodgame& row) { return row.id(); }

    // A whole number from Min to Max (both included) of the first row of that kind (letter case
    // ignored), drawn from the engine's random source; 0 without such a row.
    static int GetInnerRandomValue(const std::string& _type);
    // The same, telling a missing row apart from a value of 0.
    static std::optional<int> FindInnerRandomValue(const std::string& _type);
};

// Letter case folded for the kind lookups of the wooden-block tables.
bool SameItemType(std::string_view a, std::string_view b);

}  // namespace Halvane::Game
