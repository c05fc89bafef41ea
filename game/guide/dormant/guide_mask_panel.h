// GuideMaskPanel: a guide panel with no behaviour of its own: what its template shows is the mask.
#pragma once
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class GuideMaskPanel : public Velorn::AbstractPanel {};

}  // namespace Halvane::Game
