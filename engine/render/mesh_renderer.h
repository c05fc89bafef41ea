// MeshRenderer: draws the mesh of its object's mesh filter with its material. A component.
#pragma once
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
