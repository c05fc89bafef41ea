/*
 * Each typed query finds its row with GetData and converts the Value text on a hit; the caller's
 * default comes back only on a miss, which GetData also logs as a warning.
 */
#include "framework/tables/td_remote_config_table.h"

#include "framework/core/extensions/helper.h"

namespace Velorn {

int TDRemoteConfigTable::QueryInt(const std::string& type, int defaultValue) {
    RowPtr row = GetData(type);
    return row ? Helper::String2Int(row->value()) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(const std::string& type, float defaultValue) {
    RowPtr row = GetData(type);
    return row ? Helper::String2Float(row->value()) : defaultValue;
}

std::string TDRemoteConfigTable::QueryString(const std::string& type, const std::string& defaultValue) {
    RowPtr row = GetData(type);
    // Copied out because value() is a view that lives only as long as the row's block.
    return row ? std::string(row->value()) : defaultValue;
}

std::vector<int> TDRemoteConfigTable::QueryIntList(const std::string& type,
                                                   const std::vector<int>& defaultValue) {
    RowPtr row = GetData(type);
    // A Value of "1#2#3" gives {1, 2, 3}; an empty one does not bring defaultValue back.
    return row ? Helper::String2ListInt(row->value(), "#") : defaultValue;
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(const std::string& type,
                                                       const std::vector<float>& defaultValue) {
    RowPtr row = GetData(type);
    return row ? Helper::String2ListFloat(row->value(), "#") : defaultValue;
}

}  // namespace Velorn
