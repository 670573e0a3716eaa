#pragma once

#include <memory>

#include "people/types/GenderType.h"
#include "platform/engine/Ease.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HapticManager;
class SoundsManager;
}  // namespace hw::core
namespace hw::platform {
class Animator;
class Button;
class CanvasGroup;
}  // namespace hw::platform

namespace hw::hud {

// A two-button gender choice: the sides slide in from the edges and fade in, and the chosen one stays
// while the other fades out before the popup closes. The caller reads SelectedGenderType on its close.
class SelectGenderPopup : public ui::BasePopup {
  public:
    using Inject = platform::Deps<core::SoundsManager, core::HapticManager>;

    // Authored.
    platform::Button* genderMaleButton = nullptr;
    platform::Button* genderFemaleButton = nullptr;
    platform::CanvasGroup* maleRoot = nullptr;
    platform::CanvasGroup* femaleRoot = nullptr;
    platform::Animator* loopAnimation = nullptr;  // the idle while the player chooses
    platform::Ease showGenderEase = platform::Ease::OutBack;

    void Construct(std::shared_ptr<core::SoundsManager> sounds, std::shared_ptr<core::HapticManager> haptics);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    people::GenderType SelectedGenderType() const { return selectedGenderType_; }

  protected:
    void Awake() override;

  private:
    void Choose(people::GenderType gender);
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<core::SoundsManager> sounds_;
    std::shared_ptr<core::HapticManager> haptics_;
    people::GenderType selectedGenderType_ = people::GenderType::Male;
};

}  // namespace hw::hud
