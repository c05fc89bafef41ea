// Work items of a task loop. A task is executed on its loop's thread pass after pass until it
// answers done; a CalculateResultTask computes on a worker and hands itself back to the thread
// that asked for it (its handler), whose loop then calls its ProcessResult there. Tasks are shared
// between the poster and the loops, so they live as long as the last of them holds one.
#pragma once
#include <memory>

namespace Velorn {

class IThreadHandler;

class IThreadTask {
  public:
    virtual ~IThreadTask() = default;
    // A slice of the work, on the loop's thread: true when the task is done and can be dropped.
    virtual bool Execute() = 0;
    // The finished result, on the thread that asked for the work.
    virtual void ProcessResult() = 0;
};

class AbstractTask : public IThreadTask {
  public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

// Runs the wrapped task's result hook on the thread whose loop executes it.
class ResultTask : public AbstractTask {
  public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}
    bool Execute() override;

  private:
    std::shared_ptr<IThreadTask> m_Task;
};

// Made with the asking thread's handler (none: the result goes nowhere); its Execute computes on
// the worker and calls SendResult. Handlers live for the process, so holding one is safe.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
  public:
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}
    void SendResult();
    void ProcessResult() override {}

  protected:
    IThreadHandler* m_SourceThread;
};

}  // namespace Velorn
