#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class Dropdown;
class Image;
}  // namespace hw::platform

namespace hw::debug {

class IHouseActionsCheat;

// The situation player: starts the chosen kind of timed house event at once; a refusal blinks the
// button red.
class CheatsSituations final : public platform::Component {
  public:
    // Authored.
    platform::Button* playButton = nullptr;
    platform::Dropdown* selectSituationDropdown = nullptr;
    // The house-event loop; absent until that loop exists.
    std::shared_ptr<IHouseActionsCheat> houseActions;

    void PopulateDropdown();
    void OnPlayButtonClicked();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Image* playButtonImage_ = nullptr;
    platform::Color originalButtonColor_ = platform::Color::White();
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
