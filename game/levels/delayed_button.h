// DelayedButton: a button a panel keeps hidden for its first seconds after an open (the decline
// of an offer, the again of a loss): the routine that hides and then shows it, and its stop when
// the panel closes first.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/selectable.h"

namespace Halvane::Game {

class DelayedButton {
  public:
    // Starts on `owner`: the button hides now and shows `seconds` of game time later.
    static engine::RoutineHandle Start(engine::Component* owner, engine::Ref<engine::Button> button,
                                       float seconds);
    // Stops a routine that is still running and clears its handle.
    static void Stop(engine::Component* owner, engine::RoutineHandle& handle);

  private:
    static engine::Routine HideFor(engine::Ref<engine::Button> button, float seconds);
};

}  // namespace Halvane::Game
