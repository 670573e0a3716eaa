#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "farm/fields/plots/IPlotTimerPersistenceService.h"
#include "platform/runtime/Json.h"

namespace hw::core {
class ITimeProvider;
}

namespace hw::farm {

struct PlotTimerSaveEntry {
    std::int32_t id = 0;
    core::PlotFieldType fieldType = core::PlotFieldType::None;
    std::string expiryUtc;  // ISO 8601, UTC
};
HW_JSON_RECORD(PlotTimerSaveEntry, id, fieldType, expiryUtc)

// "farm_plot_timers": {"v":1,"timers":[{"id","fieldType","expiryUtc"}]}.
struct PlotTimersSaveData {
    std::int32_t v = 1;
    std::vector<PlotTimerSaveEntry> timers;
};
HW_JSON_RECORD(PlotTimersSaveData, v, timers)

// The grow timers under "farm_plot_timers", read once and written at every change. A record that does not
// parse is logged and read as no timers; an entry whose instant does not parse is dropped with a warning.
class PlotTimerPersistenceService final : public IPlotTimerPersistenceService {
  public:
    static constexpr const char* kKey = "farm_plot_timers";

    explicit PlotTimerPersistenceService(std::shared_ptr<core::ITimeProvider> timeProvider = nullptr);

    bool HasTimer(int id, core::PlotFieldType fieldType) const override;
    std::shared_ptr<core::Timer> Get(int id, core::PlotFieldType fieldType,
                                     platform::TimeSpan duration) override;
    std::optional<platform::DateTime> ExpiryUtc(int id, core::PlotFieldType fieldType) const override;
    void Remove(int id, core::PlotFieldType fieldType) override;

  private:
    using Key = std::pair<core::PlotFieldType, int>;
    void Load() const;
    void Save() const;

    std::shared_ptr<core::ITimeProvider> timeProvider_;
    mutable bool loaded_ = false;
    mutable std::map<Key, std::shared_ptr<core::Timer>> timers_;
};

}  // namespace hw::farm
