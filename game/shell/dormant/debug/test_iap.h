// TestIAP: an empty purchase test component a template may carry; it does nothing.
#pragma once
#include "engine/core/component.h"

namespace Halvane::Game {

class TestIAP : public engine::Component {};

}  // namespace Halvane::Game
