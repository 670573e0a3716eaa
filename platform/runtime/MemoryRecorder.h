#pragma once

#include <cstdint>
#include <string_view>

namespace hw::platform {

// One memory counter of the platform's profiler. Of the counters the engine names, this stand-in offers
// the process's own, "Total Used Memory" and "System Used Memory" (the resident bytes, read when asked);
// the others (textures, meshes, materials, audio, animation) count GPU and asset memory this engine does
// not hold, and are not valid.
class MemoryRecorder {
  public:
    static constexpr const char* kTotalUsedMemory = "Total Used Memory";
    static constexpr const char* kSystemUsedMemory = "System Used Memory";

    MemoryRecorder() = default;
    // A counter that holds one fixed reading (the tests' stand-in for a device).
    static MemoryRecorder Fixed(std::int64_t bytes);
    static MemoryRecorder StartNew(std::string_view name);

    bool Valid() const { return kind_ != Kind::None; }
    // The last sample in bytes; 0 for a counter that is not valid.
    std::int64_t LastValue() const;
    void Dispose() { kind_ = Kind::None; }

  private:
    enum class Kind { None, Process, Fixed };
    Kind kind_ = Kind::None;
    std::int64_t fixed_ = 0;
};

}  // namespace hw::platform
