#pragma once

#include <memory>

#include "core/loading/ISceneTransitionReveal.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class PopupManager;
}

namespace hw::core {

class ILoadingSessionIntent;

// Takes the transition cover down when the loading intent says the arriving scene must reveal. The flag is
// consumed on every attempt, also when nothing can be hidden.
class SceneTransitionRevealService final : public ISceneTransitionReveal {
  public:
    using Inject = platform::Deps<ui::PopupManager, ILoadingSessionIntent>;

    SceneTransitionRevealService(std::shared_ptr<ui::PopupManager> popupManager,
                                 std::shared_ptr<ILoadingSessionIntent> intent)
        : popupManager_(std::move(popupManager)), intent_(std::move(intent)) {}

    platform::Task<> RevealIfPendingAsync(platform::CancellationToken cancellationToken) override;

  private:
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<ILoadingSessionIntent> intent_;
};

}  // namespace hw::core
