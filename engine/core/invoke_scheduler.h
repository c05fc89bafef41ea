// Delayed and repeating invocations of a component's actions on the scaled game clock. They go on
// while the component is disabled or its object inactive, and end when the component is destroyed
// or they are cancelled.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;

class InvokeScheduler {
  public:
    // Calls `action` once `delay` seconds of scaled time from now, then every `repeatRate` seconds
    // when it is positive.
    void Add(const Component* owner, std::string name, std::function<void()> action, float delay,
             float repeatRate);
    // Cancels the owner's invocations of that name (every one with an empty name).
    void Cancel(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    // Frame loop: runs the invocations that are due, each at most once per frame.
    void Step();
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        WeakHandle owner;
        std::string name;
        std::function<void()> action;
        double due = 0;
        float repeatRate = 0;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
