#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "house/areas/AreaLocationData.h"
#include "house/areas/AreaProgressData.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/BuildableAreasContainer.h"
#include "house/areas/CurrentAreaCostController.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/Task.h"

namespace hw::house {
class RoomObjectLoader;
}  // namespace hw::house
namespace hw::platform {
class Transform;
}

namespace hw::house {

class Area;
class BuyAreaController;

// The rooms of a house and the stage each has reached, bought one stage at a time in a fixed order
// ("AreasController_{0}" per house), and the prices of those stages, computed once and remembered
// ("AreasController_Costs_{0}", "CurrentAreaCostData").
class AreasController : public platform::Component {
  public:
    using Callback = std::function<void()>;

    // Authored.
    std::vector<AreaLocationData> areaLocationsData;
    std::shared_ptr<house::AreasContainer> areasContainer;
    house::BuyAreaController* buyAreaController = nullptr;

    static std::string GetAreasKey(int houseIndex);
    static std::string CurrentHouseAreasKey();
    static std::string GetAreaCostsKey(int houseIndex);

    // Loads progress and costs and builds every room at its saved stage, one after another.
    platform::Task<> Initialize(house::RoomObjectLoader* roomObjectLoader);

    // The progress of any house from its saved key and its buildable areas (in unlock order); writes nothing.
    static std::vector<AreaProgressData> GetAreasProgress(
        int houseIndex, const std::vector<BuildableAreaCachedData>& buildableAreas);

    // Raises the area by one stage and runs the unlock sequence; callback runs at its very end.
    void UnlockArea(core::AreaType areaType, Callback callback);

    bool IsAreaFullUnlocked(core::AreaType areaType) const;
    int GetAreaUnlockIndex(core::AreaType areaType) const;
    int GetAreaStagesCount(core::AreaType areaType) const;
    // The first area of the order that is not complete; nullopt when the house is complete.
    std::optional<AreaProgressData> GetAreaProgressDataToUnlock() const;
    // The area right after that one; nullopt when there is none.
    std::optional<AreaProgressData> GetNextLockedAreaProgressData() const;
    bool IsAreaUnlocked(core::AreaType areaType) const;
    bool TryGetAreaBuyPoint(core::AreaType areaType, platform::Transform*& buyPoint) const;

    // The price of raising the area to the stage; remembered once computed.
    int GetAreaCost(core::AreaType areaType, int stageIndex);
    // Drops every price remembered on the device and in every loaded house.
    static void InvalidatePersistentAndRuntimeAreaCostCaches();
    void ClearRuntimeAreaCostCachesOnly();
    // The money part of a stage price (the money-to-room table of the scripted-event tuning); nullopt while
    // that table is not available. Set by the composition root.
    static inline std::function<std::optional<float>()> RoomCostMultiplierSource;

    const std::vector<Area*>& Areas() const { return areas_; }
    house::AreasContainer* AreasContainer() const { return areasContainer.get(); }
    house::BuyAreaController* BuyAreaController() const { return buyAreaController; }
    // Older callers' name for AreasContainer().
    house::AreasContainer* AreasContainerOf() const { return areasContainer.get(); }
    const std::vector<AreaProgressData>& Progress() const { return progress_; }
    const std::map<std::string, int>& CostCache() const { return costs_; }

    platform::EngineEvent<core::AreaType>::Id AddOnStartOpenArea(
        std::function<void(core::AreaType)> listener) {
        return onStartOpenArea_.Add(std::move(listener));
    }
    void RemoveOnStartOpenArea(platform::EngineEvent<core::AreaType>::Id id) { onStartOpenArea_.Remove(id); }
    platform::EngineEvent<core::AreaType>::Id AddOnOpenArea(std::function<void(core::AreaType)> listener) {
        return onOpenArea_.Add(std::move(listener));
    }
    void RemoveOnOpenArea(platform::EngineEvent<core::AreaType>::Id id) { onOpenArea_.Remove(id); }

  protected:
    void OnDestroy() override;

  private:
    const AreaLocationData* FindLocation(core::AreaType areaType) const;
    AreaProgressData* FindProgress(core::AreaType areaType);
    const AreaProgressData* FindProgress(core::AreaType areaType) const;
    int OrderIndex(core::AreaType areaType) const;
    int FirstIncompleteIndex() const;
    // The stage count the catalogue gives the type's room template; 0 without one.
    int TemplateStagesCount(core::AreaType areaType) const;

    void LoadProgress();
    void SaveProgress() const;
    void LoadCosts();
    void SaveCosts() const;
    void RememberCost(const std::string& id, int cost);

    platform::Task<> SetArea(core::AreaType areaType, int stageIndex, bool building, Callback callback);
    void ContinueUnlock(core::AreaType areaType, int level, const std::string& completionGraph,
                        Callback callback);
    // Plays the room's completion event and calls then once it has ended; at once without one.
    void PlayCompletionEvent(const std::string& graphName, Callback then);

    std::vector<Area*> areas_;
    std::vector<AreaProgressData> progress_;
    house::RoomObjectLoader* roomObjectLoader_ = nullptr;
    std::map<std::string, int> costs_;
    std::vector<std::string> costOrder_;  // ids in the order they were first priced (the saved order)
    std::unique_ptr<CurrentAreaCostController> currentAreaCostController_;
    platform::EngineEvent<core::AreaType> onStartOpenArea_;
    platform::EngineEvent<core::AreaType> onOpenArea_;
    platform::Disposable completionGraph_;
    platform::Subscription completionWait_;
};

}  // namespace hw::house
