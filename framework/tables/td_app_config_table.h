// The application configuration table ("app_config"): key and value rows describing this
// application and the other applications of the same maker that may be promoted. On first use the
// table derives one view per listed application (a row valued "Android" or "Universal"), whose
// properties read that application's rows by composed keys, some per language.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDAppConfig : public TDRow<TDAppConfig> {
  public:
    static constexpr std::string_view ClassName = "TDAppConfig";
    std::string_view id() const { return m_Id; }
    std::string_view value() const { return m_Value; }

    static std::span<const TDColumn<TDAppConfig>> Columns() {
        static const TDColumn<TDAppConfig> columns[] = {
            TDField<&TDAppConfig::m_Id>("Id"),
            TDField<&TDAppConfig::m_Value>("Value"),
        };
        return columns;
    }

  private:
    std::string_view m_Id;
    std::string_view m_Value;
};

class TDAppConfigTable : public TDTable<TDAppConfigTable, TDAppConfig, std::string> {
  public:
    static constexpr std::string_view TableName = "app_config";
    static constexpr MissLog Miss = MissLog::Warning;
    static std::string_view KeyOf(const TDAppConfig& row) { return row.id(); }

    // One listed application; each property is the Value of one row, or the empty text.
    class ConfigHandler {
      public:
        explicit ConfigHandler(std::string identifier) : identifier(std::move(identifier)) {}
        std::string identifier;

        std::string version() const;
        // "<id>.name_<language prefix>", else "<id>.name".
        std::string name() const;
        std::string desc() const;
        std::string app_id() const;
        std::string download_url() const;
        std::string icon() const;
        std::string preview_image() const;

      private:
        std::string Value(const std::string& key) const;
        std::string LocalisedValue(const std::string& field) const;
    };
    using HandlerList = std::vector<std::shared_ptr<ConfigHandler>>;

    // Built on the first call after the table was read and kept until Reset.
    static const HandlerList& GetConfigHandlerList();
    static std::shared_ptr<ConfigHandler> GetConfigHandler(const std::string& bundleID);
    // The views of every listed application other than this one.
    static const HandlerList& GetExtensionConfigList();
    static std::shared_ptr<ConfigHandler> GetRandomExtensionConfig();
    static void Reset();
};

}  // namespace Velorn
