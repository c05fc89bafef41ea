/*
 * Answers two AndroidKey questions by walking the live rows in file order: the cached JSON list of
 * them all, and a linear search, since the table's own index is keyed by Id.
 */
#include "framework/tables/td_purchase_table.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/resettable.h"

namespace Velorn {
namespace {

struct AllKeyJsonTag;
std::optional<std::string>& AllKeyJson() {
    return engine::Resettable<AllKeyJsonTag, std::optional<std::string>>();
}

}  // namespace

const std::string& TDPurchaseTable::GetAllKeyJson() {
    std::optional<std::string>& cached = AllKeyJson();
    if (!cached) {
        nlohmann::json keys = nlohmann::json::array();
        for (const RowPtr& row : *dataList())
            keys.push_back(row->androidKey());
        // The replace handler writes U+FFFD for invalid UTF-8, where the default one throws.
        cached = keys.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return *cached;
}

TDPurchaseTable::RowPtr TDPurchaseTable::GetPurchaseDataByKey(const std::string& key) {
    for (const RowPtr& row : *dataList())
        if (row->androidKey() == key) return row;
    return nullptr;
}

}  // namespace Velorn
