#pragma once

#include <string>

#include "core/progression/TrophyRoadMilestoneDetailsData.h"
#include "platform/runtime/Disposable.h"
#include "progression/trophy_road/MilestoneDetailsLabels.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"

namespace hw::platform {
class Transform;
}

namespace hw::progression {

// The larger card of a milestone point: the next house's title, what it brings, and the button that opens
// its details. In the first house a pointing hand shows it to the player.
class TrophyRoadFinishPointInfoView final : public TrophyRoadPointInfoView {
  public:
    static constexpr float kHandDelay = 0.2f;

    // Authored.
    MilestoneDetailsLabels details;
    platform::Button* ExtraInfoButton = nullptr;
    platform::Image* labelBase = nullptr;
    platform::Image* labelCurrent = nullptr;
    platform::Image* labelCollected = nullptr;
    bool shouldShowHand = false;  // point at the card whenever the road opens

    void SetState(TrophyRoadPointState state) override;
    // Each count as "+n".
    void UpdateMilestoneDetails(const core::TrophyRoadMilestoneDetailsData& data);
    // The title image of the next house, in every look.
    void UpdateTitle(const std::string& image);
    // The reversed hand on the card's button (once).
    void ShowHand();
    void HideHand();
    // The card's moment: confetti, and its button focused when another house comes after this one.
    void Activate();
    bool IsHandActive() const { return isHandActive_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool isHandActive_ = false;
    platform::Transform* handParent_ = nullptr;
    platform::Disposable pendingHand_;
    platform::CompositeDisposable popupListeners_;
};

}  // namespace hw::progression
