// DownloadUrlPolicy: where configuration, tables and texts may be downloaded from. Only HTTPS (the
// fetch always checks certificates), local files ("file://"), and plain HTTP to this machine's
// loopback address are allowed: a table or text from anywhere else could have been changed on its
// way and would steer the program.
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
