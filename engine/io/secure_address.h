// SecureAddress: the addresses the URL fetch talks to, the first one and every one a redirect leads
// to. Only HTTPS (certificates are always checked), local files ("file://") and plain HTTP to this
// machine's loopback address: a body from anywhere else could have been changed on its way.
#pragma once
#include <string_view>

namespace engine {

class SecureAddress {
  public:
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
