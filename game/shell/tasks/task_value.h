// TaskValue: the one argument a task's condition or reward gets from its table text, and
// ITaskValueInit, the "Init" through which a class made by name receives it.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/exceptions.h"

namespace Halvane::Game {

using TaskValue = std::variant<std::string, double, float, int>;

// A text with "_" stays text; else one with "E+" is a double, one with "." a float, and any other
// a 32-bit integer. FormatException for an unreadable number, OverflowException outside 32 bits.
TaskValue ParseTaskValue(std::string_view text);
// "string", "double", "float" or "int".
const char* TaskValueKind(const TaskValue& value);

// The value as a T: its own kind, or a number that widens to T without loss (an int to a float
// or a double, a float to a double). ArgumentException otherwise.
template <class T>
T TaskValueAs(const TaskValue& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<T, double>) {
        if (const int* i = std::get_if<int>(&value)) return *i;
        if (const float* f = std::get_if<float>(&value)) return *f;
    }
    throw engine::ArgumentException(std::string("Init takes no ") + TaskValueKind(value) + " argument");
}

class ITaskValueInit {
  public:
    virtual ~ITaskValueInit() = default;
    // ArgumentException when the class takes no value of that kind.
    virtual void Init(const TaskValue& value) = 0;
};

}  // namespace Halvane::Game
