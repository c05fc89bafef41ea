// LayerMask: the names of the 32 object layers and masks made from them. Layers 0 to 5 carry the
// engine's own names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); the game names
// the layers of its own scenes when it registers its content.
#pragma once
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;

    // -1 for a name no layer carries.
    static int NameToLayer(const std::string& name);
    // "" for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);
    // Whether `mask` has the bit of `layer`; no layer outside 0..31 is in any mask.
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
    // The bits of the named layers; names no layer carries add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    // Names a layer outside the engine's own (6..31); false, with an error line, otherwise, when
    // another layer carries the name already or the layer has another name.
    static bool SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
