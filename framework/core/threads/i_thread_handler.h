// IThreadHandler: a thread that takes work from any thread, the work thread or the main thread.
#pragma once
#include <functional>
#include <memory>

#include "framework/core/threads/thread_task.h"

namespace Velorn {

class IThreadHandler {
  public:
    virtual ~IThreadHandler() = default;
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(std::function<void()> action) = 0;
};

}  // namespace Velorn
