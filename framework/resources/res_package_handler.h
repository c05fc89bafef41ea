// ResPackageHandler: checks and updates one asset package from the resource server. Only the
// naming of downloadable files is in use: the package update itself is not started by this program.
#pragma once
#include <string>

namespace Velorn {

class ResPackageHandler {
  public:
    // "HotUpdateRes:" + the asset name: the resource under which the factory makes a HotUpdateRes.
    static std::string AssetName2ResName(const std::string& assetName);
};

}  // namespace Velorn
