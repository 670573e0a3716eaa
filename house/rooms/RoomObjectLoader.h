#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/IAddressableService.h"
#include "house/areas/AreaObject.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::house {

// Spawns the room objects of area objects at their points through the asset service, and despawns them.
// Every failure stays with its point: it is logged, marked on the point and counted, and the rest go on.
class RoomObjectLoader final : public platform::IDisposable {
  public:
    using Inject = platform::Deps<core::IAddressableService>;

    static constexpr const char* ScopePrefix = "RoomObjects_";

    struct LoadResult {
        int succeeded = 0;
        int failed = 0;
        int skipped = 0;

        int Total() const { return succeeded + failed + skipped; }
        bool IsFullSuccess() const { return failed == 0; }
        std::string ToString() const;
    };

    explicit RoomObjectLoader(std::shared_ptr<core::IAddressableService> addressableService);

    // Asset GUIDs of every failed spawn since the last Dispose, in order of detection.
    const std::vector<std::string>& FailedAssets() const { return failedAssets_; }
    bool HasFailures() const { return !failedAssets_.empty(); }

    platform::Task<> PreloadAsync(std::string scopeId, std::vector<house::AreaObject*> areaObjects);
    // All spawns of one call run side by side.
    platform::Task<LoadResult> LoadAndSpawnAsync(std::vector<house::AreaObject*> areaObjects,
                                                 platform::CancellationToken cancellationToken);
    void UnloadRoomObjects(const std::vector<house::AreaObject*>& areaObjects);
    void UnloadScope(const std::string& scopeId);
    void Dispose() override;

  private:
    platform::Task<bool> SpawnSingle(std::shared_ptr<house::RoomObjectPointData> point,
                                     platform::WeakRef<platform::Transform> fallbackParent,
                                     platform::CancellationToken cancellationToken);
    void MarkFailed(house::RoomObjectPointData& point, const std::string& guid);

    std::shared_ptr<core::IAddressableService> addressableService_;
    std::vector<std::string> failedAssets_;
    std::set<std::string> activeScopes_;
};

}  // namespace hw::house
