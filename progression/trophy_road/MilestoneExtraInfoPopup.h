#pragma once

#include <string>

#include "core/progression/TrophyRoadMilestoneDetailsData.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "progression/trophy_road/MilestoneDetailsLabels.h"

namespace hw::platform {
class Button;
class Image;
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
    platform::Image* titleImage = nullptr;  // the next house's title

    // The counts, under the title image of the milestone's kind (none leaves the title as it is).
    void Show(const core::TrophyRoadMilestoneDetailsData& data, const std::string& title = {});
    void Hide();

    void Awake() override;
    void OnDestroy() override;

  private:
    platform::CompositeDisposable listeners_;
};

}  // namespace hw::progression
