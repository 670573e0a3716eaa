#pragma once

#include <string_view>

namespace hw::platform {
class Button;
}

namespace hw::farm {

class PlotEntity;

enum class PlotActionKind { Plant, Collect, Upgrade, Remove };

// What a tap on a plot can lead to: its action menu offers the actions available for the plot's state.
class IPlotClickAction {
  public:
    virtual ~IPlotClickAction() = default;
    virtual PlotActionKind Kind() const = 0;
    virtual bool IsAvailable(const PlotEntity& plot) const = 0;
    virtual void Execute(PlotEntity& plot) = 0;
};

// A button of the open action menu.
class IPlotActionUI {
  public:
    virtual ~IPlotActionUI() = default;
    virtual platform::Button* Button() const = 0;
};

std::string_view EnumName(PlotActionKind kind);

}  // namespace hw::farm
