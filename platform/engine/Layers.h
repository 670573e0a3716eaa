#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace hw::platform {

// The 32 object layers by name: the engine's built-in ones plus those the game defines ("IconDraw").
class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // Names (or renames) a layer; out-of-range layers are refused with a logged error.
    static bool Define(int layer, std::string name);
    // The bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace hw::platform
