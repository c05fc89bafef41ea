// TimerConnection: the connection that cancels a timer posted on the live timer service
// (engine/core/connection.h): `Keep(TimerConnection(Timer::S()->Post2Scale(...)))`. The id -1 of
// a refused post, or no timer service, gives an empty connection; a timer that fired its last
// time has ended and is let go.
#pragma once
#include "engine/core/connection.h"
#include "framework/core/time/timer.h"

namespace Velorn {

engine::Connection TimerConnection(int id);

}  // namespace Velorn
