#pragma once

#include <cstdint>

namespace hw::platform {

// The memory this process holds, as the system counts it (resident pages); what the device memory
// counters of the debug tools stand on.
class ProcessMemory {
  public:
    // Bytes resident in memory, or -1 when the system does not say.
    static std::int64_t ResidentBytes();
};

}  // namespace hw::platform
