// ListGeometry: the arithmetic the list views share: whole item counts from float quotients that
// may be huge or not a number, and the offset of a narrower cell aligned inside its content.
// EvenLines: where the lines of equal items of a list lie along its scroll axis.
#pragma once
#include "framework/ui/scroll/list_layout.h"

namespace Velorn {

// Lines of equal items along a list's scroll axis (the items of a one-line list, the rows of a
// vertical grid, the columns of a horizontal one), measured from the content's leading edge (its
// top, or its left): line l covers Near(l) to Far(l). A view's positions, its content's length and
// its first line in view all read one of these, so that they cannot disagree.
struct EvenLines {
    // Where line 0 begins; the padding moves it either way.
    float lead = 0;
    // From one line to the next: the line's extent and the spacing.
    float step = 0;
    float extent = 0;
    // The content's length along the axis.
    float length = 0;

    float Near(int line) const { return lead + step * static_cast<float>(line); }
    float Far(int line) const { return Near(line) + extent; }
    // The first line whose far edge lies beyond `offset` (how far the content has scrolled along
    // the axis), so that a line still partly in view counts; 0 without a step.
    int FirstReaching(float offset) const;
};

class ListGeometry {
  public:
    // Every count is kept within this bound, far beyond any window a view can show, so that no
    // conversion or sum of counts overflows.
    static constexpr int kMaxCount = 1 << 28;

    // The quotient truncated towards zero, or 0 when the divisor is not positive; held within
    // kMaxCount either way, so that no float-to-int conversion is undefined.
    static int TruncDiv(float numerator, float divisor);
    // The same rounded up.
    static int CeilDiv(float numerator, float divisor);
    // a * b held within kMaxCount either way.
    static int Product(int a, int b);
    // `count` items (or lines) of `size` with `gap` between neighbours: 0 for none.
    static float Extent(int count, float size, float gap);
    // Lines of `perLine` items that `count` items fill; 0 when a line holds none.
    static int Lines(int count, int perLine);
    // The offset along x of a cell of width `item` in a content `container` wide: to the left
    // edge for Left, the right edge for Right, centred otherwise.
    static float AlignX(Alignment alignment, float container, float item);
    // The offset along y (upwards) for Top and Bottom, centred otherwise.
    static float AlignY(Alignment alignment, float container, float item);
};

}  // namespace Velorn
