/*
 * Runs named states in two steps: SetNextState only records a request in nextName, and Update
 * carries it out. A switch calls the old state's exit, moves the names on, then calls the new
 * state's enter. With nothing requested, Update runs the current state's update instead.
 */
#include "game/woodblock/fsm.h"

#include "engine/anim/animator.h"
#include "engine/core/debug_log.h"
#include "framework/core/format/text_case.h"

namespace Halvane::Game {

void FSM::AddState(const std::string& name, FSMStateEventDg enter, FSMStateEventDg update,
                   FSMStateEventDg exit, bool isDefault) {
    if (auto it = states.find(name); it != states.end()) {
        it->second = FSMStateInfo(std::move(enter), std::move(update), std::move(exit));
        return;
    }
    states.emplace(name, FSMStateInfo(std::move(enter), std::move(update), std::move(exit)));
    // Only a request: the default state's enter runs at the first Update, not here.
    if (isDefault) SetNextState(name, false, false);
}

void FSM::SetNextState(const std::string& name, bool immediate, bool repeatState) {
    if (name.empty() || (name == currName && !repeatState)) return;
    if (!Find(name)) {
        engine::Debug::LogWarning("FSM::SetNextState(" + name + ") state does not exist");
        return;
    }
    nextName = name;
    if (immediate) Update();
}

int FSM::GetCurrStateHash() const {
    return engine::Animator::StringToHash(Velorn::TextCase::ToLower(currName));
}

const FSMStateInfo* FSM::Find(const std::string& name) const {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

void FSM::Update() {
    const FSMStateInfo* current = Find(currName);
    const FSMStateInfo* next = Find(nextName);
    if (current && next) {
        if (FSMStateEventDg exit = current->exit) exit();
        // nextName is read after exit has run, so a state requested inside exit replaces the one
        // that set off the switch.
        SwitchTo(nextName);
    } else if (current) {
        if (FSMStateEventDg update = current->update) update();
    } else if (next) {
        SwitchTo(nextName);
    }
}

void FSM::SwitchTo(const std::string& name) {
    // The name is taken before anything changes, so that the state entered is the one named current.
    const std::string target = name;
    const FSMStateInfo* info = Find(target);
    prevName = currName;
    currName = target;
    // Cleared before enter runs, so that a request made inside enter survives until the next
    // Update.
    nextName.clear();
    if (!info) return;
    if (FSMStateEventDg enter = info->enter) enter();
}

}  // namespace Halvane::Game
