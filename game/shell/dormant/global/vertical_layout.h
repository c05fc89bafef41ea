// VerticalLayout: stacks its active children once, on request, from its top edge down, centred,
// `spacing` apart. A component of a UI node.
#pragma once
#include "engine/core/component.h"

class VerticalLayout : public engine::Component {
  public:
    // Editor settings the builder does not read.
    float pading = 0;
    float rebuildSmooth = 0.3f;
    float spacing = 0;

    // Pivot at the top middle; each active child hangs below the one before. The first child (by
    // position, active or not) gets no gap above it, nor does a child without height.
    void BuildChild();
};
