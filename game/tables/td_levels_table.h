// The chat level table ("levels", or the current language's "levels_<prefix>" when shipped): the
// rows of every chat level's script. It may be replaced by a cloud copy, which is also handed to
// the game manager so that the player record keeps it for later starts.
#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Halvane::Game {

class TDLevels;

// A whole number as the levels table and the chat read one: decimal digits, a sign and blanks around
// them allowed; none for anything else or a number outside int.
std::optional<int> LevelsWholeNumber(std::string_view text);
// A whole-number cell of the levels table, which may be a downloaded text: a cell that is no whole
// number (an empty one included) is an error line, and the field keeps its default.
void ReadLevelsWholeNumber(const std::string_view* cell, int& field);

template <auto Member>
Velorn::TDColumn<TDLevels> TDLevelsWholeNumber(std::string_view name) {
    return {name,
            [](TDLevels& row, const std::string_view* cell) { ReadLevelsWholeNumber(cell, row.*Member); }};
}

class TDLevels : public Velorn::TDRow<TDLevels> {
  public:
    static constexpr std::string_view ClassName = "TDLevels";
    int paragraphID() const { return m_ParagraphID; }
    int levelID() const { return m_LevelID; }
    std::string_view icon() const { return m_Icon; }
    std::string_view name() const { return m_Name; }
    std::string_view keyword() const { return m_Keyword; }
    std::string_view talk() const { return m_Talk; }
    std::string_view picturename() const { return m_Picturename; }
    std::string_view jumpto() const { return m_Jumpto; }

    static std::span<const Velorn::TDColumn<TDLevels>> Columns() {
        static const Velorn::TDColumn<TDLevels> columns[] = {
            TDLevelsWholeNumber<&TDLevels::m_ParagraphID>("ParagraphID"),
            TDLevelsWholeNumber<&TDLevels::m_LevelID>("LevelID"),
            Velorn::TDField<&TDLevels::m_Icon>("Icon"),
            Velorn::TDField<&TDLevels::m_Name>("Name"),
            Velorn::TDField<&TDLevels::m_Keyword>("Keyword"),
            Velorn::TDField<&TDLevels::m_Talk>("Talk"),
            Velorn::TDField<&TDLevels::m_Picturename>("Picturename"),
            Velorn::TDField<&TDLevels::m_Jumpto>("Jumpto"),
        };
        return columns;
    }

  private:
    int m_ParagraphID = 0;
    int m_LevelID = 0;
    std::string_view m_Icon;
    std::string_view m_Name;
    std::string_view m_Keyword;
    std::string_view m_Talk;
    std::string_view m_Picturename;
    std::string_view m_Jumpto;
};

class TDLevelsTable : public Velorn::TDTable<TDLevelsTable, TDLevels, int> {
  public:
    static constexpr std::string_view TableName = "levels";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    static int KeyOf(const TDLevels& row) { return row.paragraphID(); }
    static constexpr bool RowsRequired = true;

    // GameMgr.SetCloudLevelData: the game manager keeps a downloaded level text for this run and
    // for the player record. Filled by the game manager at start.
    static inline std::function<void(const std::string& text)> setCloudLevelData;

    // The metadata of the current language's level file; asks for its cloud copy when the
    // application configuration turns cloud levels on (never for the default file).
    static Velorn::TDTableMetaData GetLevelMetaData();
    static std::string FormatTableName(const std::string& rawName, const std::string& key);
    // Main thread: replaces the rows with a saved level text.
    static void Reload(Velorn::TableBytes fileData);
    // Reload for a text that may be broken: the rows are replaced only when the whole text reads;
    // otherwise they stay, with an error line, and the answer is false.
    static bool TryReload(const std::string& text);
    // The player record's part once it has loaded: a level text downloaded in this run becomes the
    // kept text, and a kept text is laid over the rows the preload read. A text that does not read
    // changes neither the rows nor the kept text.
    static void ApplyKeptLevelText(std::optional<std::string>& tdLevelCloudSaveData,
                                   const std::optional<std::string>& pulledText);

  private:
    static void RequestCloudCopy(const std::string& fileName, bool isDefault);
};

}  // namespace Halvane::Game
