// Log: the one logging facade of the program. It formats the message with the composite formatter
// and hands it to the engine's log with the matching severity, when the global level lets it
// through; below the level a call costs one comparison and formats nothing.
#pragma once
#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/debug_log.h"
#include "framework/core/format/string_format.h"

namespace Velorn {

enum class LogLevel { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };
std::string_view EnumName(LogLevel level);

class Log {
  public:
    static void Level(LogLevel level) { s_level.store(static_cast<int>(level), std::memory_order_relaxed); }
    static LogLevel Level() { return static_cast<LogLevel>(s_level.load(std::memory_order_relaxed)); }

    // An object's text, unformatted.
    static void i(const FormatArg& msg) {
        if (Passes(LogLevel::Normal)) Write(engine::LogType::Log, ToText(msg));
    }
    template <class A0, class... A>
    static void i(std::string_view msg, const A0& a0, const A&... args) {
        if (Passes(LogLevel::Normal)) Write(engine::LogType::Log, Format(msg, a0, args...));
    }
    template <class... A>
    static void w(std::string_view msg, const A&... args) {
        if (Passes(LogLevel::Warning)) Write(engine::LogType::Warning, Format(msg, args...));
    }
    template <class... A>
    static void e(std::string_view msg, const A&... args) {
        if (Passes(LogLevel::Error)) Write(engine::LogType::Error, Format(msg, args...));
    }
    // Payloads held as an ObjectArray.
    static void iObjects(std::string_view msg, const engine::ObjectArray& args) {
        if (Passes(LogLevel::Normal)) Write(engine::LogType::Log, FormatObjects(msg, args));
    }
    // The exception form: the exception's type and message as the engine's exception log shows them.
    static void e(const std::exception& ex);
    // The same for anything thrown, as caught by `catch (...)`.
    static void e(const std::exception_ptr& thrown);

  private:
    static bool Passes(LogLevel needed) {
        return s_level.load(std::memory_order_relaxed) >= static_cast<int>(needed);
    }
    static void Write(engine::LogType type, const std::string& text);
    static inline std::atomic<int> s_level{static_cast<int>(LogLevel::Normal)};
};

class LogHelper {
  public:
    // Each element as one information line, in order, used as a pattern without arguments ("{{"
    // writes "{"); nothing for an empty array.
    static void LogArray(const std::vector<std::string>& value);
};

}  // namespace Velorn
