#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Disposable.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::house {

// The offer of a newly placed piece's other skins: the room with its stage progress and one card per skin,
// and the shop button once the shop is open.
class UpgradeRoomPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::RectTransform* ViewsRoot = nullptr;
    platform::Button* CloseButton = nullptr;
    platform::Button* ShopButton = nullptr;
    platform::Text* descriptionLabel = nullptr;  // blinks while the offer is open
    platform::LocalizedString progressLocalizedString{"FurnitureTable", "upgrade_room_progress"};
    platform::Text* roomNameLabel = nullptr;
    platform::Text* progressLabel = nullptr;
    platform::GameObject* shopRoot = nullptr;

    // The room's name and "{word} {stage}/{stages - 1}" ("Stage 1/3"), both following the language until the
    // description is set again.
    void SetDescription(const platform::LocalizedString& roomName, int stageNumber, int totalStages);
    void ChangeShopRootActivity(bool isActive);
    // The shop button pulses (from its rest size, a running pulse starting over).
    void HighlightShop();
    // The description fades to a third and back, on and on.
    void PlayDescriptionBlink();

    void Show(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<platform::IDisposable> roomNameBinding_;
    std::shared_ptr<platform::IDisposable> progressBinding_;
};

}  // namespace hw::house
