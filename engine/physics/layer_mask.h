// LayerMask: the project's named layers (0 to 31) and masks of them (bit n for layer n). The
// engine's built-in layers are named from the start; a game names its own at start-up. A name
// given twice keeps the last index. Process-wide, reset for each test to the built-in names.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or outside 0 to 31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names layer `layer` (8 to 31 are free for a game); ignores an index outside 0 to 31.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
