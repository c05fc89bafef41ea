// The start process: a scene-component module that runs the program's start-up steps (execute
// nodes) one after another, each for at least one frame, reports the end to its finish listener
// and then removes itself from its actor.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/core/modules/module.h"

namespace Velorn {

// One step. OnBegin runs when it becomes current, OnExecute once in every following frame until
// isFinish is set, OnEnd when it is left.
class ExecuteNode {
  public:
    virtual ~ExecuteNode() = default;
    virtual float progress() const { return m_Progress; }
    virtual void progress(float value) { m_Progress = value; }
    virtual std::string tips() const { return m_Tips; }
    virtual void tips(const std::string& value) { m_Tips = value; }
    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}
    bool isFinish() const { return m_IsFinish; }
    void isFinish(bool value) { m_IsFinish = value; }

  protected:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

class ExecuteNodeContainer {
  public:
    engine::Event<void(float)> On_ExecuteScheduleEvent;
    engine::Event<void(const std::string&)> On_ExecuteTipsEvent;
    engine::Event<void()> On_ExecuteContainerBeginEvent;
    // Called once when the last step has ended, then cleared.
    engine::Event<void()> On_ExecuteContainerEndEvent;

    void Append(std::shared_ptr<ExecuteNode> item);
    void Start();
    // One execute call of the current step; a finished step ends and the next begins at once.
    void Update();
    void MoveToNextUpdateFunc();
    float totalSchedule() const { return m_TotalSchedule; }
    ExecuteNode* currentNode() const { return m_CurrentNode.get(); }
    int currentIndex() const { return m_CurrentIndex; }
    size_t nodeCount() const { return m_NodeList.size(); }

  private:
    std::vector<std::shared_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;
    std::shared_ptr<ExecuteNode> m_CurrentNode;
    float m_TotalSchedule = 0;
};

class AbstractStartProcess : public AbstractMonoModule {
  public:
    void Append(std::shared_ptr<ExecuteNode> node);
    void SetFinishListener(std::function<void()> listener) { m_OnProcessFinish = std::move(listener); }
    ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0.0f; }

  protected:
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() override;
    void OnComStart() override;
    void Update() override;

  private:
    std::shared_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    std::function<void()> m_OnProcessFinish;
    engine::Delegate<void()> m_EndCallback;
    // Steps run from the frame after the one in which the process started.
    int m_StartFrame = -1;
};

}  // namespace Velorn
