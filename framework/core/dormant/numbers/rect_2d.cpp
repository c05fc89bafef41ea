/*
 * Stores a centre and a size and derives four bounds from them; the constructor and the setters
 * each end in UpdateValue, so IsInRect only compares against stored bounds.
 */
#include "framework/core/dormant/numbers/rect_2d.h"

namespace Velorn {

Rect2D::Rect2D(float x, float y, float width, float height)
    : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
    UpdateValue();
}

void Rect2D::x(float value) {
    m_X = value;
    UpdateValue();
}

void Rect2D::y(float value) {
    m_Y = value;
    UpdateValue();
}

void Rect2D::width(float value) {
    m_Width = value;
    UpdateValue();
}

void Rect2D::height(float value) {
    m_Height = value;
    UpdateValue();
}

void Rect2D::UpdateValue() {
    // Centre 10 and width 4 give 8 and 12. A negative size puts the minimum above the maximum, and
    // then no point is inside.
    m_MinX = m_X - m_Width * 0.5f;
    m_MaxX = m_X + m_Width * 0.5f;
    m_MinY = m_Y - m_Height * 0.5f;
    m_MaxY = m_Y + m_Height * 0.5f;
}

bool Rect2D::IsInRect(float x, float y) const {
    return m_MinX <= x && x <= m_MaxX && m_MinY <= y && y <= m_MaxY;
}

}  // namespace Velorn
