// The axis a list view or a paged scroll view scrolls along, and where a cell sits across that axis.
#pragma once

namespace Velorn {

enum class Layout : int { Vertical = 0, Horizontal = 1 };
enum class Alignment : int { Left = 0, Mid = 1, Right = 2, Top = 3, Bottom = 4 };

}  // namespace Velorn
