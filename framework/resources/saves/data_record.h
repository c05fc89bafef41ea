// DataRecord: the access point of the record store, small typed values that survive between runs
// in one preference string ("DataRecord"). The default store is made and loaded on first use.
#pragma once
#include <memory>

#include "framework/resources/saves/i_data_record.h"

namespace Velorn {

class DataRecord {
  public:
    static IDataRecord* S();
    // Replaces the current store; null is ignored.
    static void SetInstance(std::shared_ptr<IDataRecord> record);
};

}  // namespace Velorn
