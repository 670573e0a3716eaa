/*
 * Gates and runs the chain of skin offers for freshly unlocked objects. TryRunUpgradeFlow checks
 * both switches, collects the pieces and hands them with next to the coroutine Run, which awaits
 * the presenter for one piece at a time and calls next at the end. With nothing to offer, next
 * runs before TryRunUpgradeFlow returns.
 */
#include "house/ui/UpgradeRoomService.h"

#include <exception>

#include "core/progression/ITrophyRoadFeatures.h"
#include "house/areas/Area.h"
#include "house/areas/AreaObject.h"
#include "house/customize/CustomizeModelController.h"
#include "house/rooms/RoomObject.h"
#include "house/ui/RoomObjectUpgradePresenter.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "services/config/UpgradeRoomRemoteApplier.h"

namespace hw::house {

UpgradeRoomService::UpgradeRoomService(std::shared_ptr<RoomObjectUpgradePresenter> presenter,
                                       std::shared_ptr<core::ITrophyRoadFeatures> features)
    : presenter_(std::move(presenter)), features_(std::move(features)) {
    instance_ = this;
}

UpgradeRoomService::~UpgradeRoomService() {
    // A newer service may have registered itself by now, so the pointer is cleared only while it
    // still names this one.
    if (instance_ == this) instance_ = nullptr;
}

void UpgradeRoomService::TryRunUpgradeFlow(Area* area, const std::vector<AreaObject*>& unlockedAreaObjects,
                                           std::function<void()> next) {
    if (services::UpgradeRoomRemoteApplier::IsEnabled() && features_ &&
        features_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Customization)) {
        std::vector<RoomObject*> pieces = SelectRoomObjects(unlockedAreaObjects);
        if (!pieces.empty()) {
            // The caller gets control back while the offers are still up; the return below keeps
            // next from running a second time.
            Run(std::move(pieces), area, std::move(next)).Forget();
            return;
        }
    }
    if (next) next();
}

std::vector<RoomObject*> UpgradeRoomService::SelectRoomObjects(
    const std::vector<AreaObject*>& unlockedAreaObjects) {
    std::vector<RoomObject*> pieces;
    for (AreaObject* object : unlockedAreaObjects) {
        if (!object) continue;
        for (RoomObject* piece : object->GetActiveRoomObjects())
            if (piece && piece->GetComponentInChildren<CustomizeModelController>(true))
                pieces.push_back(piece);
    }
    return pieces;
}

platform::Task<> UpgradeRoomService::Run(std::vector<RoomObject*> pieces, Area* area,
                                         std::function<void()> onComplete) {
    platform::WeakRef<Area> room(area);
    // A local copy, because this may be destroyed during the co_await and its members can't be
    // read until the check after it.
    std::weak_ptr<bool> alive = alive_;
    for (RoomObject* raw : pieces) {
        // A piece may be gone by the time its turn comes (an earlier offer changed its model).
        platform::WeakRef<RoomObject> piece(raw);
        if (!piece.IsAlive() || !room.IsAlive() || !presenter_) continue;
        try {
            platform::Task<bool> offer = presenter_->TryShow(piece.Get(), room.Get());
            co_await offer;
        } catch (const std::exception& error) {
            // A failing offer is logged and the loop moves on, so one bad piece doesn't hold back
            // onComplete.
            platform::Log::Error(platform::Format("UpgradeRoomFlow error: {0}", error.what()));
        }
        if (alive.expired()) co_return;  // the scope ended while the offer was up
    }
    if (onComplete) onComplete();
}

}  // namespace hw::house
