#include "framework/tables/td_language_table.h"

#include "engine/core/exceptions.h"
#include "framework/resources/config/app_config.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/helper.h"
#include "framework/tables/auto_translation.h"
#include "framework/tables/cloud_table_copy.h"
#include "framework/tables/table_helper.h"
#include "framework/tables/table_hooks.h"

namespace Velorn {
namespace {

std::string UnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The header lines are required as in every table, none shorter than line 0, so that a text that
// is no table (an error page downloaded in place of the file) fails instead of emptying the table.
void RequireHeader(const TxtReader& reader, int columns) {
    if (columns == 0) return;
    if (!reader.GetColName()) throw engine::NullReferenceException("the table has no names line (line 2)");
    for (int line : {DataStreamReader::FILETYPE_ROW, DataStreamReader::FIELDNAME_ROW})
        reader.GetField(line, columns - 1);
}

}  // namespace

void TDLanguage::ReadRow(const TxtReader& reader, int line, int columns, std::deque<std::string>& ownTexts) {
    if (columns < 1) return;
    m_Id = reader.GetField(line, 0);
    if (columns < 2) return;
    m_Value = reader.GetField(line, 1);
    if (m_Value.find("\\n") != std::string_view::npos)
        m_Value = ownTexts.emplace_back(UnescapeLineBreaks(m_Value));
}

void TDLanguageTable::ReadRows(TableBytes bytes, ContentType& content) {
    // A missing file leaves the table empty without a word; the file service has
    // said what it had to.
    if (!bytes) return;
    // Read by position, not through the column names: the names of a language file do not
    // matter, and two equal ones must not turn the text into a second copy of the key.
    TxtReader reader;
    reader.ParseData(std::move(bytes), 0, DataStreamReader::FIELDNAME_ROW);
    const int columns = reader.GetCols();
    RequireHeader(reader, columns);
    const int lines = reader.GetRows();
    ReserveRows(content, lines - DataStreamReader::SCHEME_ROW_LEN, reader.sharedText());
    for (int line = DataStreamReader::SCHEME_ROW_LEN; line < lines; ++line) {
        RowPtr row = NewRow(content);
        row->ReadRow(reader, line, columns, CurrentBlock(content).ownTexts);
        OnAddRow(content, std::move(row));
    }
    RequireRows(content);
    Log::i("Parse Success TDLanguage");
}

std::string TDLanguageTable::Get(const std::string& key) {
    if (!Helper::IsConfigStringValid(key)) return {};
    std::string value;
    if (TryGet(key, value)) return value;
    Log::w("Can't find key {0} in TDLanguage", key);
    return key;
}

bool TDLanguageTable::TryGet(const std::string& key, std::string& value) {
    const RowPtr* row = FindIn(*content(), key);
    if (!row) return false;
    value = std::string((*row)->value());
    return true;
}

std::string TDLanguageTable::GetFormatObjects(const std::string& key, const engine::ObjectArray& args) {
    std::string text = Get(key);
    if (text.empty()) return text;
    return FormatObjects(text, args);
}

std::string TDLanguageTable::FormatTableName(const std::string& rawName, const std::string& key) {
    return TableHelper::FormatTableName(rawName, key);
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    std::string name = TableHelper::LanguageTableName(TableName);
    AppConfig* config = AppConfig::S();
    if (config && config->isCloudLanguage()) RequestCloudCopy(name + ".txt", false);
    if (TableHelper::TableFileExists(name)) return TDTableMetaData(metaData().onParse(), name);
    return metaData();
}

void TDLanguageTable::RequestCloudCopy(const std::string& fileName, bool isDefault) {
    CloudTableCopy::Request(
        fileName, metaData(),
        [](const std::string&) {
            EventSystem::S()->Send(EngineEventID::OnLanguageTableSwitchFinish);
            AutoTranslation::ReTranslationAll();
        },
        [isDefault] {
            // One more try, for the default file; no retry after that.
            if (!isDefault) RequestCloudCopy(std::string(TableName) + ".txt", true);
        });
}

void TDLanguageTable::DumppAllKey() {
    RowList rows = dataList();
    for (size_t i = rows->size(); i-- > 0;)
        Log::i("{0}", (*rows)[i]->id());
}

}  // namespace Velorn
