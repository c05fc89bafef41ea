// MaskPanel: the screen-covering mask that panels open just below themselves (a dependent with
// offset -1). A singleton with a cache count of 1, so the one mask sits under the highest of the
// panels holding it and stays until the last of them closes.
#pragma once
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class MaskPanel : public AbstractPanel {};

}  // namespace Velorn
