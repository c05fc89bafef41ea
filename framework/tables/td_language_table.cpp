#include "framework/tables/td_language_table.h"

#include "framework/core/app_config.h"
#include "framework/core/engine_event_id.h"
#include "framework/core/event_system.h"
#include "framework/core/helper.h"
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

}  // namespace

void TDLanguage::ReadRow(DataStreamReader& reader, std::deque<std::string>& ownTexts) {
    for (int pos; (pos = reader.MoreFieldOnRow()) != -1;) {
        if (pos == 0) {
            m_Id = reader.ReadView();
        } else if (pos == 1) {
            m_Value = reader.ReadView();
            if (m_Value.find("\\n") != std::string_view::npos)
                m_Value = ownTexts.emplace_back(UnescapeLineBreaks(m_Value));
        } else {
            reader.SkipField();
        }
    }
}

void TDLanguageTable::ReadRows(TableBytes bytes, ContentType& content) {
    // A missing file leaves the table empty without a word; the file service has
    // said what it had to.
    if (!bytes) return;
    DataStreamReader reader(std::move(bytes));
    const int rows = reader.GetRowCount();
    ReserveRows(content, rows, reader.sharedText());
    for (int i = 0; i < rows; ++i) {
        RowPtr row = NewRow(content);
        row->ReadRow(reader, CurrentBlock(content).ownTexts);
        OnAddRow(content, std::move(row));
    }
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
            TableHooks::ReTranslationAll();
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
