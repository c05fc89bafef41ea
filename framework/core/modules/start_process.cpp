/*
 * Runs a list of steps in order and turns their progress into one overall schedule value.
 * AbstractStartProcess starts the container in OnComStart and then drives it from Update; the
 * container moves on whenever the current step reports finished. Past the last step it raises the
 * end event, on which the process calls its finish listener, drops the container and leaves its
 * actor. A container started empty ends at once.
 */
#include "framework/core/modules/start_process.h"

#include "engine/core/time.h"
#include "framework/core/log/log.h"

namespace Velorn {

void ExecuteNodeContainer::Append(std::shared_ptr<ExecuteNode> item) {
    if (m_NodeList.empty()) m_CurrentIndex = -1;
    m_NodeList.push_back(std::move(item));
}

void ExecuteNodeContainer::Start() {
    m_CurrentIndex = -1;
    MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::MoveToNextUpdateFunc() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    ++m_CurrentIndex;
    if (m_CurrentIndex >= static_cast<int>(m_NodeList.size())) {
        m_TotalSchedule = 1.0f;
        // Cleared before the end event is raised, so an Update call from a listener or after the
        // end does nothing.
        m_CurrentNode.reset();
        if (!On_ExecuteContainerEndEvent.empty()) {
            On_ExecuteContainerEndEvent.Invoke();
            On_ExecuteContainerEndEvent.Clear();
        }
        return;
    }
    m_CurrentNode = m_NodeList[static_cast<size_t>(m_CurrentIndex)];
    m_CurrentNode->OnBegin();
    if (m_CurrentIndex == 0 && !On_ExecuteContainerBeginEvent.empty()) On_ExecuteContainerBeginEvent.Invoke();
    if (!On_ExecuteTipsEvent.empty()) On_ExecuteTipsEvent.Invoke(m_CurrentNode->tips());
}

void ExecuteNodeContainer::Update() {
    if (!m_CurrentNode) return;
    std::shared_ptr<ExecuteNode> node = m_CurrentNode;
    node->OnExecute();
    float n = static_cast<float>(m_NodeList.size());
    // Each step has an equal share: with 4 steps, the one at index 2 with progress 0.5 gives 0.5/4
    // + 2/4 = 0.625.
    m_TotalSchedule = node->progress() / n + (1.0f / n) * static_cast<float>(m_CurrentIndex);
    if (!On_ExecuteScheduleEvent.empty()) On_ExecuteScheduleEvent.Invoke(m_TotalSchedule);
    if (node->isFinish()) MoveToNextUpdateFunc();
}

void AbstractStartProcess::Append(std::shared_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_shared<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

void AbstractStartProcess::OnComAwake() {
    InitExechuteContainer();
}

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_EndCallback = engine::Delegate<void()>::Guarded(this, [this] { OnAllExecuteNodeEnd(); });
    m_ExecuteContainer->On_ExecuteContainerEndEvent += m_EndCallback;
    m_StartFrame = engine::Time::frameCount();
    // Keeps the container alive should the first step end the process at once.
    std::shared_ptr<ExecuteNodeContainer> container = m_ExecuteContainer;
    container->Start();
}

void AbstractStartProcess::Update() {
    if (!m_ExecuteContainer || engine::Time::frameCount() <= m_StartFrame) return;
    // The last step's end resets m_ExecuteContainer while the container's own Update is still
    // running; this copy keeps it allocated until that returns.
    std::shared_ptr<ExecuteNodeContainer> container = m_ExecuteContainer;
    container->Update();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    if (m_ExecuteContainer) m_ExecuteContainer->On_ExecuteContainerEndEvent -= m_EndCallback;
    // Called before the container is dropped, so the listener can still read a totalSchedule() of
    // 1; afterwards it gives 0.
    if (m_OnProcessFinish) m_OnProcessFinish();
    m_ExecuteContainer.reset();
    // Stays last, because RemoveCom detaches and destroys this component.
    if (AbstractActor* a = actor()) a->RemoveCom(this);
}

}  // namespace Velorn
