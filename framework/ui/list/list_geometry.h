// ListGeometry: the arithmetic the list views share: whole item counts from float quotients that
// may be huge or not a number, and the offset of a narrower cell aligned inside its content.
#pragma once
#include "framework/ui/list/list_layout.h"

namespace Velorn {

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
