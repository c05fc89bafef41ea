// Android runtime permissions. A request shows the system's dialog; the answer for each permission
// comes back on the plugin's own thread, so a receiver hands it to the main thread. Here the answers
// are what the front end or a test set beforehand (granted unless said otherwise); a granted
// permission stays granted. Any thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Permissions {
  public:
    enum class Answer { Granted, Denied, DeniedAndDontAskAgain };
    using Callback = std::function<void(const std::string& permission)>;

    static bool IsGranted(const std::string& permission);
    // One dialog for all the given permissions; each answer calls the matching callback (when set)
    // with the permission's name, in the order asked.
    static void Request(const std::vector<std::string>& permissions, Callback onGranted, Callback onDenied,
                        Callback onDeniedAndDontAskAgain);

    // What the user will answer for that permission.
    static void SetAnswer(const std::string& permission, Answer answer);
    // Every request made since the last reset.
    static std::vector<std::vector<std::string>> requests();
    // Returns once every answer given so far has been delivered.
    static void WaitIdle();
};

}  // namespace platform
