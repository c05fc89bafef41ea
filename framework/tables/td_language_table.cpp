#include "framework/tables/td_language_table.h"

#include "framework/core/app_config.h"
#include "framework/core/engine_event_id.h"
#include "framework/core/event_system.h"
#include "framework/core/helper.h"
#include "framework/resources/file_mgr.h"
#include "framework/tables/cloud_table_copy.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_helper.h"
#include "framework/tables/translation_refresh.h"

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

void TDLanguage::ReadRow(DataStreamReader& reader) {
    for (int pos; (pos = reader.MoreFieldOnRow()) != -1;) {
        if (pos == 0)
            m_Id = reader.ReadString();
        else if (pos == 1)
            m_Value = UnescapeLineBreaks(reader.ReadView());
        else
            reader.SkipField();
    }
}

void TDLanguageTable::ReadRows(TableBytes bytes, ContentType& content) {
    // A missing file leaves the table empty without a word; the file service has
    // said what it had to.
    if (!bytes) return;
    DataStreamReader reader(std::move(bytes));
    const int rows = reader.GetRowCount();
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_shared<TDLanguage>();
        row->ReadRow(reader);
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
    const ContentType& c = *content();
    auto it = c.map.find(key);
    if (it == c.map.end()) return false;
    value = it->second->value();
    return true;
}

std::string TDLanguageTable::GetFormatObjects(const std::string& key, const engine::ObjectArray& args) {
    std::string text = Get(key);
    if (text.empty()) return text;
    return FormatObjects(text, args);
}

std::string TDLanguageTable::FormatTableName(const std::string& rawName, const std::string& key) {
    return Format("{0}_{1}", rawName, key);
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    std::string name = FormatTableName(std::string(TableName), I18Mgr::S()->langugePrefix());
    AppConfig* config = AppConfig::S();
    if (config && config->isCloudLanguage()) RequestCloudCopy(name + ".txt", false);
    if (FileMgr::S()->FileExists(TableHelper::GetTableFilePath(name)))
        return TDTableMetaData(metaData().onParse(), name);
    return metaData();
}

void TDLanguageTable::RequestCloudCopy(const std::string& fileName, bool isDefault) {
    CloudTableCopy::Request(
        fileName, metaData(),
        [](const std::string&) {
            EventSystem::S()->Send(EngineEventID::OnLanguageTableSwitchFinish);
            TranslationRefresh::ReTranslationAll();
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
