/*
 * Holds the one current record store behind a resettable slot. S fills an empty slot with the
 * default store and loads it, while SetInstance swaps in another.
 */
#include "framework/resources/saves/data_record.h"

#include "engine/core/resettable.h"
#include "framework/resources/saves/data_record_default.h"

namespace Velorn {
namespace {
struct Tag {};
std::shared_ptr<IDataRecord>& Current() {
    return engine::Resettable<Tag, std::shared_ptr<IDataRecord>>();
}
}  // namespace

// `record` is a reference to the slot, so the assignment installs the store. Init runs only for a
// store made here; one given to SetInstance is used as it comes.
IDataRecord* DataRecord::S() {
    std::shared_ptr<IDataRecord>& record = Current();
    if (!record) {
        record = std::make_shared<DataRecord_Default>();
        record->Init();
    }
    return record.get();
}

void DataRecord::SetInstance(std::shared_ptr<IDataRecord> record) {
    if (record) Current() = std::move(record);
}

}  // namespace Velorn
