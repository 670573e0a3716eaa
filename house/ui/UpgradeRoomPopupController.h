#pragma once

#include <memory>
#include <string>

#include "house/ui/UpgradeRoomPopup.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class IShopOpener;
class ITrophyRoadFeatures;
class UIButtonManager;
}  // namespace hw::core

namespace hw::house {

class RoomFurnitureContainer;
class UpgradeRoomSkinsCreator;

// Drives one show of the upgrade-room offer (popup 704): the cards grow in, the description blinks, the
// cards pulse after five seconds without a touch, a price the player cannot pay pulses the shop button
// (shown once the shop is open; it opens the shop at money), and the first equip closes the offer.
class UpgradeRoomPopupController : public ui::PopupController<UpgradeRoomPopup> {
  public:
    static constexpr double kIdleHintSeconds = 5;

    using Inject = platform::Deps<UpgradeRoomSkinsCreator, core::UIButtonManager, core::ITrophyRoadFeatures,
                                  core::IShopOpener>;
    UpgradeRoomPopupController(std::shared_ptr<UpgradeRoomSkinsCreator> creator,
                               std::shared_ptr<core::UIButtonManager> buttons,
                               std::shared_ptr<core::ITrophyRoadFeatures> features,
                               std::shared_ptr<core::IShopOpener> shop);

    void Setup(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
               RoomFurnitureContainer& container, int baseSkinIndex, bool baseSkinIsLocked);
    void OnClosed() override;

  protected:
    void OnViewCreated() override;

  private:
    void OnCloseButtonClick();
    void OnShopButtonClick();
    // A touch (the first counted at the start) waits five seconds again before the cards pulse.
    void StartIdleHint();

    std::shared_ptr<UpgradeRoomSkinsCreator> creator_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<core::ITrophyRoadFeatures> features_;
    std::shared_ptr<core::IShopOpener> shop_;
    std::shared_ptr<platform::IDisposable> equipSubscription_;
    platform::CompositeDisposable idleHintDisposable_;
    platform::EngineEvent<>::Id highlightShopListener_{};
    bool highlightShopListened_ = false;
    std::shared_ptr<bool> open_ = std::make_shared<bool>(true);  // reset once the offer has closed
};

}  // namespace hw::house
