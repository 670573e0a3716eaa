#pragma once

#include <memory>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/HotOfferController.h"

namespace hw::shop {

// Starts the hot offer among the first of the global container.
class HotOfferEntryPoint final : public platform::IInitializable {
  public:
    using Inject = platform::Deps<HotOfferController>;
    explicit HotOfferEntryPoint(std::shared_ptr<HotOfferController> controller)
        : controller_(std::move(controller)) {}
    void Initialize() override {
        if (controller_) controller_->Initialize();
    }

  private:
    std::shared_ptr<HotOfferController> controller_;
};

}  // namespace hw::shop
