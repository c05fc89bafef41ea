// The language table: the interface texts of the current language by key. Its file is chosen by the
// current language ("language_<prefix>", else "language") and may be replaced by a downloaded copy.
// Rows are read by position (key, then text, with "\n" written as backslash and n turned into a line
// break); lookups answer texts and never nothing for a valid key. Read on the main thread.
#pragma once
#include <deque>
#include <map>
#include <span>
#include <string>

#include "engine/core/object_array.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDLanguage {
  public:
    static constexpr std::string_view ClassName = "TDLanguage";
    std::string_view id() const { return m_Id; }
    std::string_view value() const { return m_Value; }

    // Reads the first field of the line as the key and the second, when the file has `columns` of
    // at least two, as the text; the rest is skipped. A text with escaped line breaks is kept,
    // unescaped, in ownTexts.
    void ReadRow(const TxtReader& reader, int line, int columns, std::deque<std::string>& ownTexts);

  private:
    std::string_view m_Id;
    std::string_view m_Value;
};

class TDLanguageTable : public TDTable<TDLanguageTable, TDLanguage, std::string> {
  public:
    static constexpr std::string_view TableName = "language";
    static constexpr MissLog Miss = MissLog::Warning;
    static std::string_view KeyOf(const TDLanguage& row) { return row.id(); }
    static constexpr bool RowsRequired = true;
    // The language table answers texts, not rows.
    static RowPtr GetData(const std::string&) = delete;

    // The empty text for an invalid key ("", "-1", "null", "Null", "NULL"); the key itself, with a
    // warning, when the table lacks it.
    static std::string Get(const std::string& key);
    static bool TryGet(const std::string& key, std::string& value);
    // Get(key) used as a composite pattern; an empty text is answered unchanged. A pattern with too
    // few arguments keeps its open placeholders (the formatter warns) instead of failing.
    template <class... A>
    static std::string GetFormat(const std::string& key, const A&... args) {
        std::string text = Get(key);
        if (text.empty()) return text;
        return Format(text, args...);
    }
    static std::string GetFormatObjects(const std::string& key, const engine::ObjectArray& args);

    // The metadata of the current language's file; starts the cloud download when it is turned on.
    static TDTableMetaData GetLanguageMetaData();
    static std::string FormatTableName(const std::string& rawName, const std::string& key);
    static void DumppAllKey();

    static void ReadRows(TableBytes bytes, ContentType& content);

  private:
    static void RequestCloudCopy(const std::string& fileName, bool isDefault);
};

}  // namespace Velorn
