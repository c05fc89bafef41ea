/*
 * Holds one table of layer names, built on first use, and answers lookups by a linear scan.
 * GetMask and SetLayerName both resolve names through NameToLayer, whose -1 means unknown.
 * SetLayerName refuses a name that another layer holds and a layer that has another name.
 */
#include "engine/core/layer_mask.h"

#include <array>

#include "engine/core/debug_log.h"
#include "engine/core/reset_hooks.h"

namespace engine {

namespace {

constexpr int kFirstGameLayer = 6;

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount>* names = [] {
        auto* table = new std::array<std::string, LayerMask::kLayerCount>();
        auto builtIn = [table] {
            table->fill("");
            (*table)[0] = "Default";
            (*table)[1] = "TransparentFX";
            (*table)[2] = "Ignore Raycast";
            (*table)[4] = "Water";
            (*table)[5] = "UI";
        };
        builtIn();
        // The hook keeps the table pointer, so the table is allocated once and not freed.
        ResetHooks::AddPersistent(builtIn);
        return table;
    }();
    return *names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // SetLayerName treats an empty entry as a free layer, so an empty name must not match one
    // here.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[layer] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    unsigned mask = 0;
    for (const std::string& name : names) {
        // The shift is unsigned so that layer 31 can reach the top bit. "Water" and "UI" give 16 |
        // 32 = 48.
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < kFirstGameLayer || layer >= kLayerCount || name.empty()) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " cannot be named '" + name + "'");
        return false;
    }
    int holder = NameToLayer(name);
    if (holder == layer) return true;
    if (holder >= 0) {
        Debug::LogError("LayerMask: '" + name + "' names layer " + std::to_string(holder) + " already");
        return false;
    }
    if (!Names()[layer].empty()) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is '" + Names()[layer] + "' already");
        return false;
    }
    Names()[layer] = name;
    return true;
}

}  // namespace engine
