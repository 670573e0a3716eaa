#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::shop {

class PromoCarouselScenario;

// The farm has no popup queue: every request of its carousel is served at once. It listens before the
// carousel starts, so no request of a chain is lost.
class FarmPromoCarouselRequestExecutor final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<PromoCarouselScenario>;
    explicit FarmPromoCarouselRequestExecutor(std::shared_ptr<PromoCarouselScenario> scenario)
        : scenario_(std::move(scenario)) {}
    ~FarmPromoCarouselRequestExecutor() override { Dispose(); }

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

  private:
    std::shared_ptr<PromoCarouselScenario> scenario_;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::shop
