#pragma once

namespace hw::debug {

// Whether the developer panel is built: always in a debug build, in any other only when the front end
// asks for it (`--debug`). A player's build never shows it, since it grants currencies and wipes saves.
class DebugPanelGate {
  public:
    static bool IsOpen() { return kDebugBuild || requested_; }
    static void Request(bool open) { requested_ = open; }

  private:
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    static inline bool requested_ = false;
};

}  // namespace hw::debug
