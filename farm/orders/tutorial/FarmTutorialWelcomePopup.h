#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/UiEvent.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform

namespace hw::farm {

// Popups 810 and 811: the farm tutorial's welcome and its closing words, each with one continue button.
class FarmTutorialWelcomePopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* continueButton = nullptr;

    platform::Button* ContinueButton() const { return continueButton; }
};

// One showing of either tutorial popup: continue says so first, then closes the popup after the button's
// feedback.
class FarmTutorialWelcomePopupController final : public ui::PopupController<FarmTutorialWelcomePopup> {
  public:
    using Inject = platform::Deps<core::UIButtonManager>;
    explicit FarmTutorialWelcomePopupController(std::shared_ptr<core::UIButtonManager> buttons)
        : uiButtonManager_(std::move(buttons)) {}

    platform::EngineEvent<>& OnContinuePressed() { return onContinuePressed_; }
    void OnClosed() override;

  protected:
    void OnViewCreated() override;

  private:
    void OnContinueClicked();

    std::shared_ptr<core::UIButtonManager> uiButtonManager_;
    platform::EngineEvent<> onContinuePressed_;
    platform::UiEvent<>::ListenerId continueListener_ = 0;
    bool listening_ = false;
};

// The two popups' templates: "FarmTutorialWelcomePopup" (810) and "FarmTutorialConclusionPopup" (811),
// each a Body with Title, Picture, Message and Continue.
void BuildFarmTutorialWelcomePopup(platform::GameObject& root, const nlohmann::json* data);
void BuildFarmTutorialConclusionPopup(platform::GameObject& root, const nlohmann::json* data);

}  // namespace hw::farm
