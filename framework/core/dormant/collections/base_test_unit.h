// Console test units a developer runs by hand: BaseTestUnit writes their titled output to the
// console (standard output).
#pragma once
#include <string>
#include <string_view>

#include "engine/core/object_array.h"

namespace Velorn {

class ITestUnit {
  public:
    virtual ~ITestUnit() = default;
    virtual void StartTest() = 0;
};

class BaseTestUnit : public ITestUnit {
  public:
    void WriteBegin(std::string_view title);
    void WriteEnd(std::string_view title);
    void Write(std::string_view msg);
    // `msg` formatted with `args`, then a line break.
    void WriteLine(std::string_view msg, const engine::ObjectArray& args = {});
};

}  // namespace Velorn
