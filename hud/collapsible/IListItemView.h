#pragma once

namespace hw::platform {
class RectTransform;
}

namespace hw::hud {

// The button of a collapsible list entry.
class IListItemView {
  public:
    virtual ~IListItemView() = default;
    virtual platform::RectTransform* RectTransform() const = 0;
};

}  // namespace hw::hud
