#pragma once

#include <memory>

#include "core/loading/ISceneTransitionReveal.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class ILoadingSessionIntent;
class ILoadingSessionIntent;
}  // namespace hw::core

namespace hw::ui {
class PopupManager;
}

namespace hw::ui {

// Takes the transition cover down when the loading intent says the arriving scene must reveal. The flag is
// consumed on every attempt, also when nothing can be hidden.
class SceneTransitionRevealService final : public core::ISceneTransitionReveal {
  public:
    using Inject = platform::Deps<ui::PopupManager, core::ILoadingSessionIntent>;

    SceneTransitionRevealService(std::shared_ptr<ui::PopupManager> popupManager,
                                 std::shared_ptr<core::ILoadingSessionIntent> intent)
        : popupManager_(std::move(popupManager)), intent_(std::move(intent)) {}

    platform::Task<> RevealIfPendingAsync(platform::CancellationToken cancellationToken) override;

  private:
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<core::ILoadingSessionIntent> intent_;
};

}  // namespace hw::ui
