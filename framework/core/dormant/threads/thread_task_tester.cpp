#include "framework/core/dormant/threads/thread_task_tester.h"

#include "engine/core/time.h"
#include "framework/core/log/log.h"
#include "framework/core/threads/thread_mgr.h"

namespace Velorn {

void ThreadTaskTester::Awake() {
    ThreadMgr* threads = ThreadMgr::S();
    Log::i("### :{0}", engine::Time::frameCount());
    for (int i = 0, count = s_TaskCount; i < count; ++i) {
        threads->workThread()->PostTask(std::make_shared<ProcessTask>(
            threads->mainThread(), "askjhdajksdjkashd,abcasjkhdajksdhkjas-abc"));
    }
}

bool ThreadTaskTester::ProcessTask::Execute() {
    for (size_t at = m_Context.find("abc"); at != std::string::npos; at = m_Context.find("abc", at + 6))
        m_Context.replace(at, 3, "中文");
    SendResult();
    return true;
}

void ThreadTaskTester::ProcessTask::ProcessResult() {
    --s_TaskCount;
    if (s_TaskCount % 10000 == 0) Log::i("Result:{0}:{1}", s_TaskCount, engine::Time::frameCount());
}

}  // namespace Velorn
