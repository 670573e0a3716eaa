#pragma once

#include <cstdint>

#include "core/model/PromoId.h"
#include "platform/engine/Component.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::shop {

// The entry of one offer card in the special offers' order: which offer it is, its priority, and when it
// was added (the newer first among equals). The sorter writes IsVisible; the card's presenter IsAvailable.
class SortableOffer : public platform::Component {
  public:
    // Authored.
    core::PromoId promoId = core::PromoId::None;
    std::int32_t priority = 100;

    void Initialize();
    void SetVisible(bool visible) { isVisible_.SetValue(visible); }
    void SetAvailable(bool available) { isAvailable_.SetValue(available); }

    core::PromoId PromoId() const { return promoId; }
    std::int32_t Priority() const { return priority; }
    void SetPriority(std::int32_t value) { priority = value; }
    platform::DateTime CreationTime() const { return creationTime_; }
    platform::ReadOnlyReactiveProperty<bool> IsVisible() const { return isVisible_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsAvailable() const { return isAvailable_.AsReadOnly(); }

  private:
    platform::DateTime creationTime_;
    platform::ReactiveProperty<bool> isVisible_{false};
    platform::ReactiveProperty<bool> isAvailable_{true};
};

}  // namespace hw::shop
