/*
 * Names the log levels and carries out the parts of the log that need no template. Exceptions are
 * checked against the level before they are described, so a suppressed one costs no text.
 */
#include "framework/core/log/log.h"

#include "engine/core/exceptions.h"

namespace Velorn {

std::string_view EnumName(LogLevel level) {
    switch (level) {
        case LogLevel::None:
            return "None";
        case LogLevel::Exception:
            return "Exception";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Normal:
            return "Normal";
        case LogLevel::Max:
            return "Max";
    }
    // Reached by a value outside the enumerators, which a cast from int can produce.
    return "Unknown";
}

void Log::Write(engine::LogType type, const std::string& text) {
    engine::Debug::Write(type, text);
}

void Log::e(const std::exception& ex) {
    if (Passes(LogLevel::Exception))
        engine::Debug::Write(engine::LogType::Exception, engine::DescribeException(ex));
}

void Log::e(const std::exception_ptr& thrown) {
    if (Passes(LogLevel::Exception))
        engine::Debug::Write(engine::LogType::Exception, engine::DescribeException(thrown));
}

// Goes through iObjects because i with a single argument skips the pattern parser: here "a}}" is
// logged as "a}".
void LogHelper::LogArray(const std::vector<std::string>& value) {
    for (const std::string& line : value)
        Log::iObjects(line, {});
}

}  // namespace Velorn
