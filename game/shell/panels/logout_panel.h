// LogoutPanel: a notice about logging out; it has no behaviour of its own, its template says it all.
#pragma once
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class LogoutPanel : public Velorn::AbstractAnimPanel {};

}  // namespace Halvane::Game
