// The player record as its saved file in the current data folder holds it now: the "playerInfoData"
// object, read with the program's cipher settings; null when there is no file or it does not read.
#pragma once
#include <nlohmann/json.hpp>

namespace testing_support {

nlohmann::json SavedPlayerRecord();

}  // namespace testing_support
