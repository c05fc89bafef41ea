// DownloadUrlPolicy: where configuration, tables, texts, images and uploads may go, and which
// addresses may be handed to the device's browser: the engine's secure-address rule (HTTPS, local
// files, plain HTTP to this machine's loopback address), checked before a request is made so that
// a refusal is logged with the address.
#pragma once
#include <string_view>

namespace Velorn {

class DownloadUrlPolicy {
  public:
    static bool IsAllowed(std::string_view url);
    // IsAllowed, with an error line naming the address when it is not.
    static bool Check(std::string_view url);
};

}  // namespace Velorn
