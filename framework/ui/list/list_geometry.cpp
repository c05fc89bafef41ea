#include "framework/ui/list/list_geometry.h"

#include <algorithm>
#include <cmath>

namespace Velorn {

namespace {
int Saturate(double v) {
    if (std::isnan(v)) return 0;
    constexpr double bound = ListGeometry::kMaxCount;
    return static_cast<int>(v < -bound ? -bound : v > bound ? bound : v);
}
// The quotient is a float, as the layout's sizes are: the item counts follow float arithmetic.
int Saturate(float q) {
    return Saturate(static_cast<double>(q));
}
}  // namespace

int EvenLines::FirstReaching(float offset) const {
    if (!(step > 0)) return 0;
    // Far(l) > offset for every l above (offset - lead - extent) / step.
    double below = (static_cast<double>(offset) - lead - extent) / step;
    int line = std::max(Saturate(std::floor(below) + 1), 0);
    // Settled on the far edges as Far works them out in floats, which the positions use too.
    while (line > 0 && Far(line - 1) > offset)
        --line;
    while (line < ListGeometry::kMaxCount && Far(line) <= offset)
        ++line;
    return line;
}

int ListGeometry::TruncDiv(float numerator, float divisor) {
    if (!(divisor > 0)) return 0;
    return Saturate(std::trunc(numerator / divisor));
}

int ListGeometry::CeilDiv(float numerator, float divisor) {
    if (!(divisor > 0)) return 0;
    return Saturate(std::ceil(numerator / divisor));
}

int ListGeometry::Product(int a, int b) {
    long long p = static_cast<long long>(a) * b;
    return static_cast<int>(std::clamp<long long>(p, -kMaxCount, kMaxCount));
}

float ListGeometry::Extent(int count, float size, float gap) {
    float n = static_cast<float>(count);
    return size * n + (count > 0 ? gap * (n - 1) : 0);
}

int ListGeometry::Lines(int count, int perLine) {
    if (perLine <= 0 || count <= 0) return 0;
    return static_cast<int>((static_cast<long long>(count) + perLine - 1) / perLine);
}

float ListGeometry::AlignX(Alignment alignment, float container, float item) {
    switch (alignment) {
        case Alignment::Left:
            return -(container - item) / 2;
        case Alignment::Right:
            return (container - item) / 2;
        default:
            return 0;
    }
}

float ListGeometry::AlignY(Alignment alignment, float container, float item) {
    switch (alignment) {
        case Alignment::Top:
            return (container - item) / 2;
        case Alignment::Bottom:
            return -(container - item) / 2;
        default:
            return 0;
    }
}

}  // namespace Velorn
