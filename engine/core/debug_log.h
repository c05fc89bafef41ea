// The engine's log: every line of the program ends here, with its severity. Listeners receive each
// line on the thread that wrote it (calls are serialised); the console sink writes lines at or
// above its threshold to standard error.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Debug {
  public:
    using Listener =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void LogException(const std::exception& e);
    // Anything thrown, as caught by `catch (...)`.
    static void LogException(const std::exception_ptr& thrown);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Console output: lines at least as severe as `threshold` are printed; None prints nothing.
    enum class ConsoleLevel { None = 0, Error = 1, Warning = 2, Info = 3 };
    static void SetConsoleLevel(ConsoleLevel level);
    static ConsoleLevel ParseConsoleLevel(std::string_view text, bool* ok = nullptr);

    static void ResetListeners();
};

}  // namespace engine
