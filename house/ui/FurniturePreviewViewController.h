#pragma once

#include <memory>
#include <string>

#include "house/customize/FurnitureSkinPurchase.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::core {
class ITrophyRoadPopupOpener;
}
namespace hw::services {
class AnalyticsController;
}

namespace hw::house {

class FurniturePreviewView;
class ObjectsCustomizeDataController;
class RoomFurnitureContainer;
struct FurnitureSkinData;

// What a skin card works with; every pointer may be null (the card then offers less).
struct FurnitureCardServices {
    std::shared_ptr<FurnitureSkinPurchase> purchase;
    ObjectsCustomizeDataController* owned = nullptr;
    core::MoneyController* money = nullptr;
    core::HardCurrencyController* hardCurrency = nullptr;
    services::RewardVideoController* rewardVideo = nullptr;
    services::AdsSkipTicketsController* tickets = nullptr;
    services::AnalyticsController* analytics = nullptr;
    core::ITrophyRoadPopupOpener* trophyRoad = nullptr;  // a skin the road holds opens it at its point
};

// One skin of one model as a card: a press previews it on the piece, the card's control buys it by its kind
// (then it is owned, shown and saved as equipped) or equips an owned one. Nothing is saved by a preview.
class FurniturePreviewViewController : public platform::Component {
  public:
    // Authored.
    FurniturePreviewView* furniturePreviewView = nullptr;

    void Construct(FurnitureCardServices services) { services_ = std::move(services); }
    void Initialize(bool lockedByBaseSkin, bool lockedByHouseIndex,
                    std::shared_ptr<const FurnitureSkinData> skin, const std::string& objectGuid,
                    const std::string& modelGuid, int uniqueIndex, RoomFurnitureContainer* container);
    // The model's base skin was bought: the card is no longer held by it.
    void TryUnlock();

    FurniturePreviewView* View() const { return furniturePreviewView; }
    const std::string& SkinGuid() const { return choice_.skinGuid; }
    platform::EngineEvent<>& OnSkinBought() { return onSkinBought_; }
    platform::EngineEvent<>& OnNotEnoughCurrency() { return onNotEnoughCurrency_; }

    // What a tap on each control does.
    void ClickSelect();
    void ClickEquip();
    void ClickBuy();

  protected:
    void OnDestroy() override { subscriptions_.Dispose(); }

  private:
    bool IsLocked() const;
    bool CanAfford() const;
    void Granted();
    void RecordAnalytics() const;
    void RefreshVideos();

    FurnitureCardServices services_;
    std::shared_ptr<const FurnitureSkinData> skin_;
    FurnitureSkinChoice choice_;
    platform::WeakRef<RoomFurnitureContainer> container_;
    bool lockedByBaseSkin_ = false;
    bool lockedByHouseIndex_ = false;
    int lockedByTrophyRoadIndex_ = -1;
    bool owned_ = false;
    platform::EngineEvent<> onSkinBought_;
    platform::EngineEvent<> onNotEnoughCurrency_;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::house
