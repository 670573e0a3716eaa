#pragma once

#include <functional>
#include <memory>
#include <string>

#include "people/household/IPersonNameChoice.h"
#include "people/types/GenderType.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HapticManager;
class SoundsManager;
}  // namespace hw::core
namespace hw::people {
class PeopleNamesContainer;
}
namespace hw::platform {
class Button;
class InputField;
}  // namespace hw::platform

namespace hw::hud {

// Asks for a new person's name, prefilled with a random one for the person's gender; the caller reads
// InputName when the popup closes. Without any name to offer (empty name lists) the error is logged and
// the popup closes at once, InputName left as it was. It is the question a scripted event asks for a name.
class SelectNamePopup : public ui::BasePopup, public people::IPersonNameChoice {
  public:
    using Inject = platform::Deps<people::PeopleNamesContainer, core::SoundsManager, core::HapticManager>;

    // Authored.
    platform::Button* confirmButton = nullptr;
    platform::Button* refreshNameButton = nullptr;
    platform::InputField* nameInputField = nullptr;

    void Construct(std::shared_ptr<people::PeopleNamesContainer> names,
                   std::shared_ptr<core::SoundsManager> sounds, std::shared_ptr<core::HapticManager> haptics);

    void Initialize(people::GenderType genderType);
    void Show(bool immediately = false, Callback callback = nullptr) override;

    // The last confirmed name, sanitised.
    const std::string& InputName() const { return inputName_; }

    // Set up for the gender and shown on the popup stack; onClosed gets InputName once it has closed.
    void AskName(people::GenderType genderType,
                 std::function<void(const std::string& name)> onClosed) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The first name for the gender, a space and a surname; "" when there is no first name or surname.
    std::string RandomName() const;
    void Feedback() const;
    void Refresh();
    void Confirm();

    std::shared_ptr<people::PeopleNamesContainer> names_;
    std::shared_ptr<core::SoundsManager> sounds_;
    std::shared_ptr<core::HapticManager> haptics_;
    people::GenderType currentGenderType_{};
    std::string inputName_;
    platform::Subscription closing_;
    std::function<void(const std::string&)> onAnswered_;
    EventId answeredId_{};
};

}  // namespace hw::hud
