// The check every back end makes of the key or id it is started with: an empty one is refused with
// an error line that names the deployment setting to fill (never the value).
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

// False, with the error line, when `key` is empty.
bool CheckSdkKey(std::string_view adapterClassName, const std::string& key, const std::string& settingName);

}  // namespace Velorn
