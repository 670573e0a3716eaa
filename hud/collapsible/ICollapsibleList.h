#pragma once

namespace hw::platform {
class RectTransform;
}

namespace hw::hud {

class IListItemData;

// What an entry needs of its list.
class ICollapsibleList {
  public:
    virtual ~ICollapsibleList() = default;
    virtual void AddItem(IListItemData& data, platform::RectTransform* viewTransform) = 0;
    virtual void RemoveItem(IListItemData& data) = 0;
    virtual void UpdateItem(IListItemData& data) = 0;
};

}  // namespace hw::hud
