// The conditions of a task: IConditionChecker, ConditionCheckerBase (a condition with a target
// value of type T, made by name and given its target through Init) and DefaultConditionChecker
// (the table's "DefaultCondition": always met). A task owns its checkers.
#pragma once
#include <string>

#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"
#include "game/shell/tasks/task_value.h"

namespace Halvane::Game {

class IConditionChecker {
  public:
    virtual ~IConditionChecker() = default;
    virtual bool IsFinished() = 0;
    virtual float GetProgressPercent() = 0;
    virtual std::string GetTargetValue() = 0;
    virtual std::string GetCurrentValue() = 0;
};

template <class T>
class ConditionCheckerBase : public IConditionChecker, public ITaskValueInit {
  public:
    T m_TargetValue{};

    void Init(T targetValue) { m_TargetValue = std::move(targetValue); }
    void Init(const TaskValue& value) override { Init(TaskValueAs<T>(value)); }

    std::string GetCurrentValue() override { return ""; }
    std::string GetTargetValue() override { return Velorn::ToText(m_TargetValue); }
    bool IsFinished() override { return false; }
    // The current value over the target, both read as numbers; 0 when either is no number or the
    // target is 0.
    float GetProgressPercent() override {
        auto current = Velorn::Helper::TryParseFloat(GetCurrentValue());
        auto target = Velorn::Helper::TryParseFloat(GetTargetValue());
        if (!current || !target || *target == 0) return 0;
        return *current / *target;
    }
};

class DefaultConditionChecker : public ConditionCheckerBase<int> {
  public:
    bool IsFinished() override { return true; }
};

}  // namespace Halvane::Game
