#pragma once

#include <memory>

#include "core/loading/ISceneTransitionCover.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class PopupManager;
}

namespace hw::ui {

// The cover is the transition popup of the long-lived popup manager, so it stays up across the loads.
class PopupSceneTransitionCover final : public core::ISceneTransitionCover {
  public:
    using Inject = platform::Deps<ui::PopupManager>;

    explicit PopupSceneTransitionCover(std::shared_ptr<ui::PopupManager> popupManager)
        : popupManager_(std::move(popupManager)) {}

    platform::Task<> CoverScreenAsync(platform::CancellationToken cancellationToken) override;

  private:
    std::shared_ptr<ui::PopupManager> popupManager_;
};

}  // namespace hw::ui
