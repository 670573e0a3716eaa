#include "house/ui/UpgradeRoomPopupController.h"

#include "core/economy/IShopOpener.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/progression/ITrophyRoadFeatures.h"
#include "core/settings/AreaTypeToLocalizedName.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/ui/UpgradeRoomSkinsCreator.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/Button.h"

namespace hw::house {

UpgradeRoomPopupController::UpgradeRoomPopupController(std::shared_ptr<UpgradeRoomSkinsCreator> creator,
                                                       std::shared_ptr<core::ITrophyRoadFeatures> features)
    : creator_(std::move(creator)), features_(std::move(features)) {}

void UpgradeRoomPopupController::OnViewCreated() {
    if (!View) return;
    if (View->CloseButton) View->CloseButton->onClick().AddListener([this] { Close(); });
    if (View->ShopButton)
        View->ShopButton->onClick().AddListener([] {
            if (core::IShopOpener* shop = core::IShopOpener::Current())
                shop->OpenShopAtSection(core::ShopSectionType::Money);
        });
}

void UpgradeRoomPopupController::Setup(const std::string& objectGuid, const std::string& modelGuid,
                                       int uniqueIndex, RoomFurnitureContainer& container, int baseSkinIndex,
                                       bool baseSkinIsLocked) {
    if (!View) return;
    if (creator_ && View->ViewsRoot)
        creator_->Initialize(*View->ViewsRoot, objectGuid, modelGuid, uniqueIndex, container, baseSkinIndex,
                             baseSkinIsLocked);
    // The first equip ends the offer; later ones in the same show are the room's business.
    platform::WeakRef<RoomFurnitureContainer> room(&container);
    auto done = std::make_shared<bool>(false);
    equipSubscription_ = std::make_shared<platform::Subscription>(
        container.OnEquip().Subscribe([this, room, objectGuid, uniqueIndex, done](const SkinSelection&) {
            if (*done) return;
            *done = true;
            if (RoomFurnitureContainer* alive = room.Get()) alive->SelectEquipped(objectGuid, uniqueIndex);
            Close();
        }));
    std::string roomName;
    if (auto name = core::AreaTypeToLocalizedName::Instance().GetData(container.AreaType()))
        roomName = core::LocalizedStringExtensions::GetFixedLocalizedString(*name);
    int stage = 0, stages = 0;
    if (HousesContainer* houses = HousesContainer::Instance())
        if (House* house = houses->CurrentHouse())
            if (AreasController* areas = house->AreasController()) {
                stage = areas->GetAreaUnlockIndex(container.AreaType());
                stages = areas->GetAreaStagesCount(container.AreaType());
            }
    View->SetDescription(roomName, stage, stages);
    View->ChangeShopRootActivity(features_ &&
                                 features_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Shop));
}

void UpgradeRoomPopupController::OnClosed() {
    if (creator_) creator_->DeleteAndUnload();
    if (View && View->CloseButton) View->CloseButton->onClick().RemoveAllListeners();
    if (View && View->ShopButton) View->ShopButton->onClick().RemoveAllListeners();
    if (equipSubscription_) equipSubscription_->Dispose();
    equipSubscription_.reset();
}

}  // namespace hw::house
