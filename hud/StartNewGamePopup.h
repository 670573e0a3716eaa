#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::people {
class AllPeopleDataContainer;
}
namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::hud {

// The welcome popup of a house the family moves into: the house's header, and its text with the first
// person's name. Without a header or text for the house, or without anyone in the family, there is nothing
// to welcome: the error is logged and the popup closes at once (its callers go on with its close).
class StartNewGamePopup : public ui::BasePopup {
  public:
    using Inject = platform::Deps<people::AllPeopleDataContainer, core::UIButtonManager>;

    // Authored.
    std::vector<platform::Button*> closeButtons;
    platform::Text* label = nullptr;
    platform::Text* headerLabel = nullptr;
    float soundVolume = 1;                                         // nothing reads it
    std::vector<platform::LocalizedString> localizedHeaders;       // by house
    std::vector<platform::LocalizedString> localizedDescriptions;  // by house

    void Construct(std::shared_ptr<people::AllPeopleDataContainer> people,
                   std::shared_ptr<core::UIButtonManager> buttons);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void Awake() override;
    void OnDestroy() override { closing_.Dispose(); }

  private:
    void SetCloseButtonsInteractable(bool interactable);

    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    platform::Subscription closing_;
};

}  // namespace hw::hud
