// The device's clipboard, as the Android helper class that the clipboard front reaches over the
// engine's bridge offers it: setText puts text on it, getText reads it back. Here it holds the text
// in memory and counts the texts set, for the front end and tests; a test can make the next calls
// fail as the bridge would (an exception raised on the Java side). Main thread only.
#pragma once
#include <optional>
#include <string>

namespace platform {

class Clipboard {
  public:
    // Throws std::runtime_error while a failure is set.
    static void setText(const std::string& text);
    static std::string getText();
    // How many times setText succeeded since the last reset.
    static int setCount();

    // Test support: while set, setText and getText throw with this message.
    static void SetFailure(std::optional<std::string> message);
};

}  // namespace platform
