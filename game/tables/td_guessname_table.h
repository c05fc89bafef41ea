// The guess-the-app-name table ("guessname", or "guessname_<prefix>" when shipped): invented apps
// with their names and icon names, read by the guessing and classification small games.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Halvane::Game {

// The text accessors return views that do not own their characters, so the text they point at must
// outlive any use of them.
class TDGuessname : public Velorn::TDRow<TDGuessname> {
  public:
    static constexpr std::string_view ClassName = "TDGuessname";
    int id() const { return m_Id; }
    std::string_view name() const { return m_Name; }
    std::string_view icon() const { return m_Icon; }

    static std::span<const Velorn::TDColumn<TDGuessname>> Columns() {
        // Built on the first call and kept until the program ends, so the returned span stays
        // valid.
        static const Velorn::TDColumn<TDGuessname> columns[] = {
            Velorn::TDField<&TDGuessname::m_Id>("Id"),
            Velorn::TDField<&TDGuessname::m_Name>("Name"),
            Velorn::TDField<&TDGuessname::m_Icon>("Icon"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    std::string_view m_Name;
    std::string_view m_Icon;
};

class TDGuessnameTable : public Velorn::TDTable<TDGuessnameTable, TDGuessname, int> {
  public:
    static constexpr std::string_view TableName = "guessname";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // The return type has to agree with the int key type given to TDTable above.
    static int KeyOf(const TDGuessname& row) { return row.id(); }

    // Answers the metadata of the language's own file if there is one, otherwise the default.
    static Velorn::TDTableMetaData GetGuessNameMetaData();
    static std::string FormatTableName(const std::string& rawName, const std::string& key);
};

}  // namespace Halvane::Game
