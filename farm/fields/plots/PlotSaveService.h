#pragma once

#include <memory>
#include <vector>

#include "farm/fields/plots/PlotData.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class PlotsRegistry;

class IPlotSaveService {
  public:
    virtual ~IPlotSaveService() = default;
    // Writes every registered plot's state.
    virtual void Save() = 0;
};

// "PlotData_Save": the plots' states, read when the farm makes its plots and written at every change. A
// record that does not parse is logged and read as none (the plots start as the layout has them).
class PlotSaveService final : public IPlotSaveService {
  public:
    static constexpr const char* kKey = "PlotData_Save";

    using Inject = platform::Deps<PlotsRegistry>;
    explicit PlotSaveService(std::shared_ptr<PlotsRegistry> registry);

    std::vector<PlotData> Load() const;
    void Save() override;

  private:
    std::shared_ptr<PlotsRegistry> registry_;
};

}  // namespace hw::farm
