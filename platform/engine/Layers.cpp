/*
 * Maps layer numbers to names through one table shared by the whole program, which starts with the
 * built-in names and changes through Define. Lookups scan the table from 0 upwards, so the lowest
 * layer wins when two share a name.
 */
#include "platform/engine/Layers.h"

#include <array>

#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static auto* names = [] {
        auto* n = new std::array<std::string, Layers::kCount>();
        (*n)[0] = "Default";
        (*n)[1] = "TransparentFX";
        (*n)[2] = "Ignore Raycast";
        (*n)[4] = "Water";
        (*n)[5] = "UI";
        (*n)[6] = "IconDraw";
        return n;
    }();
    return *names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 at the start.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return Names()[static_cast<std::size_t>(layer)];
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("Layer " + std::to_string(layer) + " is out of range");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // "Water" (4) and "UI" (5) give 16 | 32 = 48. Skipping -1 matters, as a negative shift is
        // undefined.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace hw::platform
