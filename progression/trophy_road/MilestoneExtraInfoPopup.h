#pragma once

#include "core/progression/TrophyRoadMilestoneDetailsData.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "progression/trophy_road/MilestoneDetailsLabels.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::progression {

// The panel inside the trophy-road popup that lists what the next house brings; opened from a milestone
// card, closed by its background or its close button.
class MilestoneExtraInfoPopup : public platform::Component {
  public:
    // Authored.
    platform::Button* backImage = nullptr;
    platform::Button* closeButton = nullptr;
    MilestoneDetailsLabels details;

    void Show(const core::TrophyRoadMilestoneDetailsData& data);
    void Hide();

    void Awake() override;
    void OnDestroy() override;

  private:
    platform::CompositeDisposable listeners_;
};

}  // namespace hw::progression
