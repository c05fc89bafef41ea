// Command nodes: asynchronous steps that report their own end. A node is started, works for as
// long as it needs and calls FinishCommand. A CommandGroup runs its members at once and finishes
// when all have; a CommandSequence runs nodes one after another and is a node itself, so
// sequences nest. Nodes are shared: a sequence or group holds its members, and a member holds the
// node that runs after it. Single-threaded: a node finishes on the thread that started it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Velorn {

class CommandNode {
  public:
    using CommandNodeEvent = std::function<void(CommandNode*)>;

    virtual ~CommandNode() = default;
    const std::shared_ptr<CommandNode>& nextCommand() const { return m_NextCommand; }
    void nextCommand(std::shared_ptr<CommandNode> value) { m_NextCommand = std::move(value); }
    void SetCommandNodeEventListener(CommandNodeEvent c) { m_OnCommandComplate = std::move(c); }
    virtual void Start() {}
    // Reports the end to the listener, when one is set.
    virtual void FinishCommand();

  protected:
    // A listener that calls `handler` while this node exists and does nothing after, so that a
    // member held elsewhere may finish after its group or sequence is gone.
    template <class F>
    CommandNodeEvent WhileAlive(F handler) const {
        return [alive = std::weak_ptr<const int>(m_Alive), handler](CommandNode* node) {
            if (!alive.expired()) handler(node);
        };
    }

  private:
    CommandNodeEvent m_OnCommandComplate;
    std::shared_ptr<CommandNode> m_NextCommand;
    std::shared_ptr<const int> m_Alive = std::make_shared<const int>(0);
};

class CommandGroup : public CommandNode {
  public:
    void Add(std::shared_ptr<CommandNode> command);
    // Starts every member, each reporting to the group; a group without members finishes at once.
    void Start() override;

  private:
    void OnMemberFinished();

    std::vector<std::shared_ptr<CommandNode>> m_GuideCommandList;
    int m_ComplateCommandCount = 0;
};

class CommandSequence : public CommandNode {
  public:
    // Chains the command after the current node.
    CommandSequence& Append(std::shared_ptr<CommandNode> command);
    // Runs the command together with the current node.
    CommandSequence& Join(std::shared_ptr<CommandNode> command);
    // Starts the chain from its first node; an empty sequence finishes at once.
    void Start() override;

  private:
    void OnStepFinished(CommandNode* node);
    CommandNodeEvent StepFinishedHandler();
    std::shared_ptr<CommandGroup> MakeGroup();

    std::shared_ptr<CommandNode> m_FirstCommand;
    std::shared_ptr<CommandNode> m_CurrentCommand;
    std::shared_ptr<CommandNode> m_PreCommand;
    std::shared_ptr<CommandNode> m_RuntimeCurrentNode;
};

}  // namespace Velorn
