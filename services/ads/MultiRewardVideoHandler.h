#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hw::services {

// Videos watched per placement, for offers that need several videos ("PLACEMENT_wcount").
class MultiRewardVideoHandler {
  public:
    static constexpr std::string_view kCountSuffix = "_wcount";

    // 0 for an empty placement or one never watched.
    std::int32_t GetWatchedCount(std::string_view placement) const;
    // One more watch, saved at once; returns the new count (0 and nothing saved for an empty placement).
    std::int32_t RegisterWatch(std::string_view placement);
    void ResetProgress(std::string_view placement);

  private:
    static std::string KeyFor(std::string_view placement);
};

}  // namespace hw::services
