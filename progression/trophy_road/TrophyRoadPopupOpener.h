#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/progression/ITrophyRoadPopupOpener.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class ScenePopups;
}

namespace hw::progression {

class TrophyRoadPopupController;

// Opens the trophy-road popup in the scene's scope at the point that unlocks a locked item: the list is
// built and glides there; the fill and the score stay as they are until the next opening from the HUD.
class TrophyRoadPopupOpener final : public core::ITrophyRoadPopupOpener {
  public:
    static constexpr float kScrollDuration = 1.5f;

    using Inject = platform::Deps<ui::ScenePopups>;
    explicit TrophyRoadPopupOpener(std::shared_ptr<ui::ScenePopups> popups);
    ~TrophyRoadPopupOpener() override;
    TrophyRoadPopupOpener(const TrophyRoadPopupOpener&) = delete;
    TrophyRoadPopupOpener& operator=(const TrophyRoadPopupOpener&) = delete;

    void OpenAtStep(std::int32_t stepIndex) override;
    void OpenForCrop(core::GrowObjectType crop) override;

  private:
    // Shows the popup, then hands its controller to `turn` (not when the popup gave no handle).
    platform::Task<> Open(std::function<void(TrophyRoadPopupController&)> turn);

    std::shared_ptr<ui::ScenePopups> popups_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression
