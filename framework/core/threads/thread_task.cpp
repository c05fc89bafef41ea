/*
 * Posts a finished task back to its source handler inside a ResultTask; shared_from_this needs a
 * shared_ptr already owning the task.
 */
#include "framework/core/threads/thread_task.h"

#include "framework/core/threads/i_thread_handler.h"

namespace Velorn {

bool ResultTask::Execute() {
    if (m_Task) m_Task->ProcessResult();
    return true;
}

void CalculateResultTask::SendResult() {
    if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
}

}  // namespace Velorn
