// RaycastResult: one user-interface object hit at a screen point, with what orders it among the
// hits (the canvas's sorting order, then the draw depth: higher is nearer the viewer).
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
