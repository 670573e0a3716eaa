#pragma once

#include "core/model/PromoId.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::hud {

// An entry of a collapsible list: where its seen state is stored, whether it has news, its offer kind
// and its place in the order.
class IListItemData {
  public:
    virtual ~IListItemData() = default;
    virtual int SaveIndex() const = 0;
    virtual platform::ReactiveProperty<bool>& IsNew() = 0;
    virtual core::PromoId PromoId() const = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    virtual platform::ReadOnlyReactiveProperty<int> NotificationsCount() const = 0;
};

}  // namespace hw::hud
