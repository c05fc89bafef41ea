// ResUpdateConfig: the base addresses of the resource server, one for single package files and one
// for whole-package zip files; every download address is a base followed by a relative path. Both
// are empty until the program that runs an update sets them.
#pragma once
#include <string>

namespace Velorn {

struct ResUpdateConfig {
    static inline std::string RES_WEB_URL;
    static inline std::string ZIP_WEB_URL;
};

}  // namespace Velorn
