#include "framework/core/extensions/custom_extensions.h"

#include "engine/core/debug_log.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "framework/core/extensions/helper.h"

namespace Velorn {
namespace {

engine::Routine DelayedCall(Run<> call, float delay) {
    if (delay <= 0) {
        co_await engine::WaitForFrame{};
    } else {
        double until = engine::Time::realtimeSinceStartupAsDouble() + delay;
        while (engine::Time::realtimeSinceStartupAsDouble() < until)
            co_await engine::WaitForFrame{};
    }
    if (call) call();
}

}  // namespace

float CustomExtensions::Parse2Float(std::string_view text) {
    std::optional<float> value = Helper::TryParseFloat(text);
    if (!value) throw engine::FormatException();
    return *value;
}

double CustomExtensions::Parse2Double(std::string_view text) {
    std::optional<double> value = Helper::TryParseDouble(text);
    if (!value) throw engine::FormatException();
    return *value;
}

std::string CustomExtensions::ToStringEx(engine::DateTime value) {
    return Format("{0:MM/dd/yyyy HH:mm:ss}", value);
}

std::string CustomExtensions::ToStringEx(double value) {
    return NumberText(value);
}

std::string CustomExtensions::ToStringEx(float value) {
    return NumberText(value);
}

std::optional<int64_t> CustomExtensions::ParseEnumNumber(std::string_view text) {
    return Helper::TryParseInt64(text);
}

std::string CustomExtensions::TrimHeadChar(std::string_view str, std::string_view item) {
    if (item.size() != 1) return std::string(str);
    size_t start = str.find_first_not_of(item[0]);
    return start == std::string_view::npos ? std::string() : std::string(str.substr(start));
}

engine::RoutineHandle CustomExtensions::CallWithDelay(engine::Component* host, const Run<>& call,
                                                      float delay) {
    if (!host) return {};
    return host->StartCoroutine(DelayedCall(call, delay));
}

void CustomExtensions::ProcessFuncRunTime(const std::string& tag, const std::function<void()>& run) {
    engine::Stopwatch watch;
    if (run) run();
    engine::Debug::Log(Format("{0} 运行用时 : {1} ", tag, watch.ElapsedMilliseconds()));
}

void CustomExtensions::LogError(const std::string& message) {
    engine::Debug::LogError(message);
}

void CustomExtensions::LogError(const std::exception& e) {
    engine::Debug::LogError(engine::DescribeException(e));
}

}  // namespace Velorn
