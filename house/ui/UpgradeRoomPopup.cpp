#include "house/ui/UpgradeRoomPopup.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::house {

void UpgradeRoomPopup::SetDescription(const std::string& roomName, int stageNumber, int totalStages) {
    if (roomNameLabel) roomNameLabel->SetText(roomName);
    if (progressLabel)
        progressLabel->SetText(platform::Format(
            "{0} {1}/{2}",
            platform::LocalizedString("FurnitureTable", "upgrade_room_progress").GetLocalizedString(),
            stageNumber, totalStages - 1));
}

void UpgradeRoomPopup::Show(bool immediately, Callback callback) {
    // A spawned template's root is a plain transform at the popup canvas's middle; the nodes under it do not
    // reach the canvas through it, so the canvas is placed on the screen first.
    if (auto* canvas = platform::ComponentType::Cast<platform::RectTransform>(transform().parent()))
        (void)canvas->WorldPosition();
    ui::BasePopup::Show(immediately, std::move(callback));
}

void UpgradeRoomPopup::ChangeShopRootActivity(bool isActive) {
    if (shopRoot) shopRoot->SetActive(isActive);
}

}  // namespace hw::house
