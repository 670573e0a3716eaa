#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Dropdown;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::core {

class LanguageDropdownController;

// Repeats a language dropdown's current choice (its text and flag) elsewhere in the interface: once at
// start and after every change the controller reports.
class DropDownDuplicateOption : public platform::Component {
  public:
    // Authored; option and iconImage may be empty.
    platform::Dropdown* dropdownTmp = nullptr;
    LanguageDropdownController* dropdown = nullptr;
    platform::Text* option = nullptr;
    platform::Image* iconImage = nullptr;

    // The index is not read: the mirrored dropdown's current option is.
    void UpdateDuplicated(int index);

  protected:
    void Awake() override;
    void Start() override { UpdateDuplicated(0); }
    void OnDestroy() override;

  private:
    platform::WeakRef<LanguageDropdownController> subscribed_;
    platform::EngineEvent<int>::Id listener_{};
};

}  // namespace hw::core
