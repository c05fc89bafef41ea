// GrideLayout: places its active children once, on request, in a grid of m_Col columns of
// fixed cells that hangs centred from its top edge. A component of a UI node.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

class GrideLayout : public engine::Component {
  public:
    // Editor settings the builder does not read.
    float m_Pading = 0;
    float m_RebuildSmooth = 0.3f;
    float m_Spacing = 0;
    int m_Row = 0;
    int m_Col = 0;
    engine::Vector2 m_CellSize;

    // Row by row, left to right; inactive children take no cell. With no rows or no columns set it
    // warns and falls back to one column of every child.
    void BuildChild();
};
