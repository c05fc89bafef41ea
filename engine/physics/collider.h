// Collider: the base of the shapes physics and ray casts hit; a disabled collider is ignored.
#pragma once
#include "engine/core/component.h"

namespace engine {

class Collider : public Component {};

}  // namespace engine
