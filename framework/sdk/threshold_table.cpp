/*
 * Turns threshold texts into one row of numbers per language and looks up the row for the current
 * one.
 */
#include "framework/sdk/threshold_table.h"

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/tables/i18_mgr.h"

namespace Velorn {

void ThresholdTable::Parse(const std::vector<std::string>& texts, Table& table, std::string& fallback) {
    for (size_t i = 0; i < texts.size(); ++i) {
        for (const std::string& piece : Helper::String2ListString(texts[i], "|")) {
            std::vector<std::string> parts = Helper::String2ListString(piece, "=");
            // A piece without "=" is skipped, while one with a bad number throws and leaves the
            // earlier entries in the table.
            if (parts.size() < 2) continue;
            std::optional<int64_t> number = Helper::TryParseInt64(parts[1]);
            if (!number || *number < INT32_MIN || *number > INT32_MAX) throw engine::FormatException();
            // "US=10|DE=8" and "US=20" give US {10, 20} and DE {8, 0}. An existing row is not
            // resized, so it must already have room for index i.
            auto [at, made] = table.try_emplace(parts[0], std::vector<int>(texts.size(), 0));
            if (made && fallback.empty()) fallback = parts[0];
            at->second[i] = static_cast<int>(*number);
        }
    }
}

const std::vector<int>* ThresholdTable::ForLanguage(const Table& table, const std::string& fallback) {
    auto it = table.find(I18Mgr::S()->langugePrefix());
    if (it == table.end()) it = table.find(fallback);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Velorn
