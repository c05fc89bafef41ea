// AbstractTableModule: a module of the game's main actor that starts the table preload when it is
// attached and re-reads the language table whenever the language changes. isTableLoadFinish is
// false until the preload has been read and swapped in, and again while a language switch re-reads.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "framework/core/modules/module.h"
#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class AbstractTableModule : public AbstractModule {
  public:
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    // Re-reads the language table of the current language (the key is not used).
    void SwitchLanguage(const std::string& key);
    void ReloadTable(std::vector<TDTableMetaData> tables, std::function<void()> callback);
    static std::string FormatTableName(const std::string& rawName, const std::string& key);

  protected:
    // Fills TableConfig.preLoadTableArray.
    virtual void InitPreLoadTableMetaData() {}
    // Main thread, once the preload has been read, before isTableLoadFinish turns true.
    virtual void OnTableLoadFinish() {}

    void OnComAwake() override;
    void OnComDestroy() override;

  private:
    void OnLanguageChange(int key, const engine::ObjectArray& param);
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
    engine::Connection m_LanguageChange;
};

}  // namespace Velorn
