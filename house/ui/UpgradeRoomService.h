#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::core {
class ITrophyRoadFeatures;
}

namespace hw::house {

class Area;
class AreaObject;
class RoomObject;
class RoomObjectUpgradePresenter;

// After a room stage, offers the other skins of each new piece of furniture, one popup after the other,
// when the remote switch and the Customization feature allow it; the unlock goes on once the last closes.
class UpgradeRoomService {
  public:
    using Inject = platform::Deps<RoomObjectUpgradePresenter, core::ITrophyRoadFeatures>;
    UpgradeRoomService(std::shared_ptr<RoomObjectUpgradePresenter> presenter,
                       std::shared_ptr<core::ITrophyRoadFeatures> features);
    ~UpgradeRoomService();
    UpgradeRoomService(const UpgradeRoomService&) = delete;
    UpgradeRoomService& operator=(const UpgradeRoomService&) = delete;

    // The service of the house scene, or nullptr.
    static UpgradeRoomService* Instance() { return instance_; }

    // next runs exactly once: at once when nothing is offered, else after the last offer closed.
    void TryRunUpgradeFlow(Area* area, const std::vector<AreaObject*>& unlockedAreaObjects,
                           std::function<void()> next);

    // The pieces of the new objects that carry a model: the spawned ones first, then the placed ones.
    static std::vector<RoomObject*> SelectRoomObjects(const std::vector<AreaObject*>& unlockedAreaObjects);

  private:
    platform::Task<> Run(std::vector<RoomObject*> pieces, Area* area, std::function<void()> onComplete);

    static inline UpgradeRoomService* instance_ = nullptr;
    std::shared_ptr<RoomObjectUpgradePresenter> presenter_;
    // Dropped with the service: an offer that closes after the scope has gone resumes into nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<core::ITrophyRoadFeatures> features_;
};

}  // namespace hw::house
