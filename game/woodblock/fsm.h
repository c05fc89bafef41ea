// FSM: the board's state machine. States are names with an enter, an update and an exit callback;
// a requested state is entered at the owner's next Update() (or at once when asked), and in a frame
// with a switch no state's update runs. Separate from the framework's state machine over owners.
#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/delegate.h"

namespace Halvane::Game {

using FSMStateEventDg = engine::Delegate<void()>;

struct FSMStateInfo {
    FSMStateEventDg enter;
    FSMStateEventDg update;
    FSMStateEventDg exit;
    FSMStateInfo(FSMStateEventDg enter, FSMStateEventDg update, FSMStateEventDg exit)
        : enter(std::move(enter)), update(std::move(update)), exit(std::move(exit)) {}
};

class FSM {
  public:
    std::string currName;

    // A known name gets its callbacks replaced (isDefault is then ignored); a new one is added and,
    // when isDefault, requested as the next state.
    void AddState(const std::string& name, FSMStateEventDg enter, FSMStateEventDg update,
                  FSMStateEventDg exit, bool isDefault);
    // Ignored for "" and, unless repeatState, for the current state's name; an unknown name is
    // logged and changes nothing.
    void SetNextState(const std::string& name, bool immediate, bool repeatState);
    // One step, called once per frame by the owner.
    void Update();

    const std::string& GetCurrState() const { return currName; }
    const std::string& GetNextState() const { return nextName; }
    const std::string& GetPrevState() const { return prevName; }
    // The animation-state name hash of the current name in lower case.
    int GetCurrStateHash() const;
    bool IsEmpty() const { return states.empty(); }

  private:
    // The state of that name, or nullptr; callers copy a callback before they run it, since a
    // callback may replace the states.
    const FSMStateInfo* Find(const std::string& name) const;
    void SwitchTo(const std::string& name);

    std::unordered_map<std::string, FSMStateInfo> states;
    std::string prevName;
    std::string nextName;
};

}  // namespace Halvane::Game
