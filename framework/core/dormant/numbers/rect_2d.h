// Rect2D: an axis-aligned rectangle described by its centre and size; its bounds follow every
// change of either.
#pragma once

namespace Velorn {

class Rect2D {
  public:
    Rect2D(float x, float y, float width, float height);

    float x() const { return m_X; }
    void x(float value);
    float y() const { return m_Y; }
    void y(float value);
    float width() const { return m_Width; }
    void width(float value);
    float height() const { return m_Height; }
    void height(float value);
    float xMin() const { return m_MinX; }
    float xMax() const { return m_MaxX; }
    float yMin() const { return m_MinY; }
    float yMax() const { return m_MaxY; }

    // Recomputes the bounds from centre and size.
    void UpdateValue();
    // Edges included.
    bool IsInRect(float x, float y) const;

  private:
    float m_X;
    float m_Y;
    float m_Width;
    float m_Height;
    float m_MinX = 0;
    float m_MinY = 0;
    float m_MaxX = 0;
    float m_MaxY = 0;
};

}  // namespace Velorn
