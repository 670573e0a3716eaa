#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::house {
class AreasController;
class HousesContainer;
}  // namespace hw::house

namespace hw::shop {

struct AdOfferSettings;

// Whether the HUD ad offer is open: in any house after the first at once, in the first once its
// settings' room is fully bought. Decided when the house has loaded; a scene without a house never opens it.
class AdOfferUnlockController : public platform::IDisposable {
  public:
    using Inject = platform::Deps<house::HousesContainer, AdOfferSettings>;
    AdOfferUnlockController(std::shared_ptr<house::HousesContainer> houses,
                            std::shared_ptr<const AdOfferSettings> settings);
    ~AdOfferUnlockController() override;
    AdOfferUnlockController(const AdOfferUnlockController&) = delete;
    AdOfferUnlockController& operator=(const AdOfferUnlockController&) = delete;

    void Initialize();
    void Dispose() override;

    platform::ReadOnlyReactiveProperty<bool> IsUnlocked() const { return isUnlocked_.AsReadOnly(); }

  private:
    void OnHouseLoaded();
    void StopListening();

    std::shared_ptr<house::HousesContainer> houses_;
    std::shared_ptr<const AdOfferSettings> settings_;
    platform::ReactiveProperty<bool> isUnlocked_{false};
    platform::WeakRef<house::AreasController> areas_;
    std::uint64_t openAreaId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
