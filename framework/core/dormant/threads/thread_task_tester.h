// ThreadTaskTester: a load test of the work thread for a developer to drop into a scene. When it
// is made it posts s_TaskCount small tasks to the work thread, each handing its result back to the
// main thread, and logs the count every 10000 results.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "framework/core/threads/thread_task.h"

namespace Velorn {

class ThreadTaskTester : public engine::Component {
  public:
    static inline int s_TaskCount = 500000;

    class ProcessTask : public CalculateResultTask {
      public:
        ProcessTask(IThreadHandler* sourceThread, std::string context)
            : CalculateResultTask(sourceThread), m_Context(std::move(context)) {}
        bool Execute() override;
        void ProcessResult() override;
        const std::string& context() const { return m_Context; }

      private:
        std::string m_Context;
    };

  protected:
    void Awake() override;
};

}  // namespace Velorn
