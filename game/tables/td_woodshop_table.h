// The wooden-block prop store table ("woodshop"): the price of each prop.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Halvane::Game {

class TDWoodshop : public Velorn::TDRow<TDWoodshop> {
  public:
    static constexpr std::string_view ClassName = "TDWoodshop";
    int id() const { return m_Id; }
    int price() const { return m_Price; }
    std::string_view itemType() const { return m_ItemType; }

    static std::span<const Velorn::TDColumn<TDWoodshop>> Columns() {
        static const Velorn::TDColumn<TDWoodshop> columns[] = {
            Velorn::TDField<&TDWoodshop::m_Id>("Id"),
            Velorn::TDField<&TDWoodshop::m_Price>("Price"),
            Velorn::TDField<&TDWoodshop::m_ItemType>("ItemType"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    int m_Price = 0;
    std::string_view m_ItemType;
};

class TDWoodshopTable : public Velorn::TDTable<TDWoodshopTable, TDWoodshop, int> {
  public:
    static constexpr std::string_view TableName = "woodshop";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    static int KeyOf(const TDWoodshop& row) { return row.id(); }

    // The Price of the first row of that kind (letter case ignored); 0 without such a row.
    static int GetPrice(const std::string& _type);
    // The same, telling a missing row apart from a price of 0.
    static std::optional<int> FindPrice(const std::string& _type);
};

}  // namespace Halvane::Game
