/*
 * Puts a fixed prefix before the asset name, which is used unchanged and unchecked.
 */
#include "framework/resources/res_package_handler.h"

#include "framework/core/string_format.h"

namespace Velorn {

std::string ResPackageHandler::AssetName2ResName(const std::string& assetName) {
    return Format("HotUpdateRes:{0}", assetName);
}

}  // namespace Velorn
