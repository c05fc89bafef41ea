/*
 * Drives command nodes through their listeners: a finishing node calls its listener, which either
 * counts down a group or starts the next step of a sequence. When the last member or step is done,
 * the group or sequence calls its own FinishCommand, and so reports to whatever contains it.
 * Append and Join build the chain and set the listeners before Start sets it going.
 */
#include "framework/core/dormant/fsm/command_sequence.h"

#include <typeinfo>

namespace Velorn {

void CommandNode::FinishCommand() {
    if (m_OnCommandComplate) {
        // A copy: the listener may replace itself (a sequence started again from its own end).
        CommandNodeEvent listener = m_OnCommandComplate;
        listener(this);
    }
}

void CommandGroup::Add(std::shared_ptr<CommandNode> command) {
    m_GuideCommandList.push_back(std::move(command));
}

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) {
        FinishCommand();
        return;
    }
    // Set in full before any member starts, because a member may finish inside its own Start. With
    // three such members the count goes 3, 2, 1, 0 and the group finishes once, after the third.
    m_ComplateCommandCount = static_cast<int>(m_GuideCommandList.size());
    // Over a copy: a member's start may reach code that adds to this group.
    std::vector<std::shared_ptr<CommandNode>> members = m_GuideCommandList;
    for (const std::shared_ptr<CommandNode>& member : members) {
        member->SetCommandNodeEventListener(WhileAlive([this](CommandNode*) { OnMemberFinished(); }));
        member->Start();
    }
}

void CommandGroup::OnMemberFinished() {
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandNode::CommandNodeEvent CommandSequence::StepFinishedHandler() {
    return WhileAlive([this](CommandNode* node) { OnStepFinished(node); });
}

std::shared_ptr<CommandGroup> CommandSequence::MakeGroup() {
    auto group = std::make_shared<CommandGroup>();
    group->SetCommandNodeEventListener(StepFinishedHandler());
    return group;
}

CommandSequence& CommandSequence::Append(std::shared_ptr<CommandNode> command) {
    if (m_CurrentCommand) {
        // After a Join the current node is the group, so the new command waits for all of its
        // members.
        m_CurrentCommand->nextCommand(command);
        m_PreCommand = m_CurrentCommand;
        m_CurrentCommand = command;
    } else {
        m_FirstCommand = command;
        m_CurrentCommand = command;
    }
    command->SetCommandNodeEventListener(StepFinishedHandler());
    return *this;
}

// Turns the current step into a group unless it already is one. Append A, Append B, Join C gives A
// followed by a group of B and C; a further Join D adds to that same group.
CommandSequence& CommandSequence::Join(std::shared_ptr<CommandNode> command) {
    std::shared_ptr<CommandGroup> group;
    if (!m_CurrentCommand) {
        group = MakeGroup();
        m_FirstCommand = group;
        m_CurrentCommand = group;
    } else if (typeid(*m_CurrentCommand) == typeid(CommandGroup)) {
        group = std::static_pointer_cast<CommandGroup>(m_CurrentCommand);
    } else {
        bool wasFirst = m_CurrentCommand == m_FirstCommand;
        if (wasFirst) m_FirstCommand = nullptr;
        group = MakeGroup();
        // The previous step still points at the node being wrapped and must lead to the group
        // instead, or the joined command would never start.
        if (m_PreCommand) m_PreCommand->nextCommand(group);
        // The wrapped node must no longer advance the sequence by itself; the group gives it a new
        // listener when it starts.
        m_CurrentCommand->SetCommandNodeEventListener(nullptr);
        group->Add(m_CurrentCommand);
        m_CurrentCommand = group;
        if (wasFirst) m_FirstCommand = group;
    }
    group->Add(std::move(command));
    return *this;
}

void CommandSequence::Start() {
    if (!m_FirstCommand) {
        FinishCommand();
        return;
    }
    // Recorded before the start, since a node that finishes at once moves this field on during the
    // call.
    m_RuntimeCurrentNode = m_FirstCommand;
    m_FirstCommand->Start();
}

void CommandSequence::OnStepFinished(CommandNode* node) {
    m_RuntimeCurrentNode = node->nextCommand();
    if (m_RuntimeCurrentNode) {
        // Held for the call: the running node keeps the chain alive while it starts.
        std::shared_ptr<CommandNode> next = m_RuntimeCurrentNode;
        next->Start();
    } else {
        FinishCommand();
    }
}

}  // namespace Velorn
