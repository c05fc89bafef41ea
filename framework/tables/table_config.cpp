/*
 * Keeps both table lists in one resettable object; the accessors return references into it, so
 * changes made through them are seen by later readers.
 */
#include "framework/tables/table_config.h"

#include "engine/core/resettable.h"

namespace Velorn {
namespace {

struct Lists {
    std::vector<TDTableMetaData> preLoad;
    std::vector<TDTableMetaData> delayLoad;
};

Lists& TheLists() {
    return engine::Resettable<Lists, Lists>();
}

}  // namespace

std::vector<TDTableMetaData>& TableConfig::preLoadTableArray() {
    return TheLists().preLoad;
}

std::vector<TDTableMetaData>& TableConfig::delayLoadTableArray() {
    return TheLists().delayLoad;
}

}  // namespace Velorn
