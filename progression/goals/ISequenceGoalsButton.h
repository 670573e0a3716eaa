#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace hw::progression {

// What the story goals ask of the HUD's story-goal button.
class ISequenceGoalsButton {
  public:
    virtual ~ISequenceGoalsButton() = default;
    // The goal's name (a key of "GoalsTable") and how far along the chain the player is (0..1).
    virtual void Initialize(const std::string& descriptionKey, float goalsProgress) = 0;
    virtual void SetDefaultState() = 0;
    virtual void SetReadyToClaimState() = 0;
    virtual void SetFullProgressState() = 0;
    virtual void PlayNewGoalAnimation() = 0;
    virtual void SetClaimInteractable(bool interactable) = 0;
    // Where the claim face is, in the world: the claimed points fly from there to the trophy road.
    virtual platform::Vector3 ClaimPosition() const = 0;
    // The claim handler; the button calls it on a tap of its claim face. Empty removes it.
    virtual void SetClaimHandler(std::function<void()> onClaim) = 0;
    // The focus handler; the button calls it on a tap of its focus face, then gives its click feedback.
    // Empty removes it.
    virtual void SetFocusHandler(std::function<void()> onFocus) = 0;
    virtual void Show(bool immediately, std::function<void()> callback) = 0;
    virtual void Hide(bool immediately, std::function<void()> callback) = 0;
    // Closed for good: the HUD no longer shows it.
    virtual void Close() = 0;
};

}  // namespace hw::progression
