// SecureAddress: the addresses the URL fetch talks to, the first one and every one a redirect leads
// to. Only HTTPS (certificates are always checked), local files ("file://") and plain HTTP to this
// machine's loopback address: a body from anywhere else could have been changed on its way.
#pragma once
#include <string_view>

namespace engine {

class SecureAddress {
  public:
    // The hosts plain HTTP may ask, as an address writes them.
    static constexpr std::string_view kLoopbackHosts[] = {"127.0.0.1", "localhost", "[::1]"};

    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
