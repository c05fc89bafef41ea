/*
 * Turns key and value rows into one handler per listed application and caches the handlers. A
 * handler stores just its identifier; each property composes a key from it and looks the row up on
 * every call. The extension list is filtered from the full list and shares its handlers.
 */
#include "framework/tables/td_app_config_table.h"

#include <optional>

#include "engine/core/resettable.h"
#include "engine/io/application.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/i18_mgr.h"

namespace Velorn {
namespace {

struct HandlerLists {
    std::optional<TDAppConfigTable::HandlerList> all;
    std::optional<TDAppConfigTable::HandlerList> extensions;
};
HandlerLists& Lists() {
    return engine::Resettable<HandlerLists, HandlerLists>();
}

}  // namespace

std::string TDAppConfigTable::ConfigHandler::Value(const std::string& key) const {
    RowPtr row = GetData(key);
    return row ? std::string(row->value()) : std::string();
}

// With identifier "app", field "name" and prefix "en", the key "app.name_en" is tried first, then
// "app.name". The fallback depends on the row's absence: a localised row with an empty value is
// still the answer.
std::string TDAppConfigTable::ConfigHandler::LocalisedValue(const std::string& field) const {
    if (RowPtr row = GetData(Format("{0}.{1}_{2}", identifier, field, I18Mgr::S()->langugePrefix())))
        return std::string(row->value());
    return Value(Format("{0}.{1}", identifier, field));
}

std::string TDAppConfigTable::ConfigHandler::version() const {
    return Value(identifier + ".version");
}
std::string TDAppConfigTable::ConfigHandler::name() const {
    return LocalisedValue("name");
}
std::string TDAppConfigTable::ConfigHandler::desc() const {
    return LocalisedValue("desc");
}
std::string TDAppConfigTable::ConfigHandler::app_id() const {
    return Value(identifier + ".app_id");
}
std::string TDAppConfigTable::ConfigHandler::download_url() const {
    return Value(identifier + ".download_android");
}
std::string TDAppConfigTable::ConfigHandler::icon() const {
    return Value(identifier + ".icon");
}
std::string TDAppConfigTable::ConfigHandler::preview_image() const {
    return Value(identifier + ".preview_image");
}

const TDAppConfigTable::HandlerList& TDAppConfigTable::GetConfigHandlerList() {
    std::optional<HandlerList>& all = Lists().all;
    if (!all) {
        all.emplace();
        for (const RowPtr& row : *dataList()) {
            // A row with id "app" and value "Android" yields the handler "app"; rows with other
            // values are passed over.
            if (row->value() == "Android" || row->value() == "Universal")
                all->push_back(std::make_shared<ConfigHandler>(std::string(row->id())));
        }
    }
    return *all;
}

std::shared_ptr<TDAppConfigTable::ConfigHandler> TDAppConfigTable::GetConfigHandler(
    const std::string& bundleID) {
    for (const auto& handler : GetConfigHandlerList())
        if (handler->identifier == bundleID) return handler;
    return nullptr;
}

const TDAppConfigTable::HandlerList& TDAppConfigTable::GetExtensionConfigList() {
    std::optional<HandlerList>& extensions = Lists().extensions;
    if (!extensions) {
        extensions.emplace();
        const std::string& self = engine::Application::identifier();
        for (const auto& handler : GetConfigHandlerList())
            if (handler->identifier != self) extensions->push_back(handler);
    }
    return *extensions;
}

std::shared_ptr<TDAppConfigTable::ConfigHandler> TDAppConfigTable::GetRandomExtensionConfig() {
    const HandlerList& list = GetExtensionConfigList();
    // There is nothing to draw from when this application is the only one listed, or none is.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(RandomHelper::Range(0, static_cast<int>(list.size())))];
}

void TDAppConfigTable::Reset() {
    // Both lists go together, as one is derived from the other. References returned by the list
    // getters end here, while a handler held through its shared_ptr lives on.
    Lists() = HandlerLists{};
}

}  // namespace Velorn
