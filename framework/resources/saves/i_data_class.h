// IDataClass: the base of a class saved as its own file by DataClassHandler. A saved class has a
// public constructor without arguments and JSON mapping functions (to_json / from_json).
#pragma once
#include "framework/core/modules/data_dirty_handler.h"

namespace Velorn {

class IDataClass : public DataDirtyHandler {
  public:
    // Fills a new object with its starting values (first start, or an unreadable file).
    virtual void InitWithEmptyData() {}
    // Runs after every load, on the loaded or the new object.
    virtual void OnDataLoadFinish() {}
};

}  // namespace Velorn
