#pragma once

#include <memory>

#include "farm/fields/input/IWorldClickHandler.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class StorageViewController;

// A tap on the barn opens it, as its widget does.
class BarnClickHandler final : public IWorldClickHandler {
  public:
    using Inject = platform::Deps<StorageViewController>;
    explicit BarnClickHandler(std::shared_ptr<StorageViewController> storage)
        : storage_(std::move(storage)) {}

    int Priority() const override;
    bool TryHandleClick(platform::Camera& camera, const platform::Ray& ray) override;

  private:
    std::shared_ptr<StorageViewController> storage_;
};

}  // namespace hw::farm
