/*
 * Drives the rooms of the current house: restores each saved stage, builds the rooms in order,
 * raises one by a stage on purchase and prices the stages. Initialize comes first, since it fills
 * progress_ and the costs and stores the loader that SetArea gives each room. UnlockArea saves the
 * new level, then control passes through callbacks: SetArea, ContinueUnlock, the upgrade flow
 * where there is one, PlayCompletionEvent and the open event. progress_ defines the unlock order,
 * while areaLocationsData holds the built rooms; the two are matched by area type. Callbacks that
 * may come back late reach the controller through a weak reference.
 */
#include "house/areas/AreasController.h"

#include "core/economy/CurrentPlayerTotals.h"

#include <algorithm>
#include <cmath>

#include "core/events/IEventGraphPlayer.h"
#include "core/events/IGraphActivity.h"
#include "core/feedback/HapticManager.h"
#include "core/house/HouseIndexContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreaCostSaveData.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/IAPAreaCostSettings.h"
#include "house/buying/BuyAreaController.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "house/ui/UpgradeRoomService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::house {

using platform::Format;
using platform::Log;
using platform::Preferences;
using platform::Task;

namespace {

// Takes a null container, so callers handle a missing catalogue and a missing entry alike.
const AreaGroup* GroupOf(const house::AreasContainer* container, core::AreaType type) {
    return container ? container->GetAreaGroup(type) : nullptr;
}

// The saved list of a progress or cost key: absent, empty and null mean nothing saved; text that does not
// read as a list is logged and treated the same (the next purchase writes the key whole again).
template <class T>
std::vector<T> ReadSavedList(const std::string& key) {
    std::vector<T> list;
    Preferences& prefs = Preferences::Current();
    if (!prefs.HasKey(key)) return list;
    std::string text = prefs.GetString(key);
    if (text.empty()) return list;
    std::optional<platform::Json> json = platform::ParseJson(text, key);
    if (json && json->is_null()) return list;
    if (!json || !json->is_array() || !platform::FromJson(*json, list)) {
        Log::Warning("[AreasController] Unreadable " + key + ", starting from an empty list");
        // Drops entries that a failed conversion may have added before it stopped.
        list.clear();
    }
    return list;
}

// One entry per area of the order, with the saved level capped to the area's stages.
std::vector<AreaProgressData> MergeProgress(
    const std::vector<AreaProgressData>& saved,
    const std::vector<std::pair<core::AreaType, int>>& orderWithStages) {
    std::map<core::AreaType, int> savedLevels;
    // emplace keeps the first entry of a type; a later duplicate in the save is ignored.
    for (const AreaProgressData& entry : saved) savedLevels.emplace(entry.areaType, entry.unlockedLevel);
    std::vector<AreaProgressData> progress;
    progress.reserve(orderWithStages.size());
    // The order decides what comes out: an area without a save starts at 0, and a saved area
    // outside the order is left out, so the next SaveProgress writes the list without it.
    for (const auto& [type, stages] : orderWithStages) {
        auto it = savedLevels.find(type);
        int level = it == savedLevels.end() ? 0 : it->second;
        // The inner max keeps the upper bound at 0 or more, because std::clamp needs low <= high.
        // With 4 stages a saved 7 becomes 3 and a saved -2 becomes 0; with 0 stages the level is
        // 0.
        level = std::clamp(level, 0, std::max(0, stages - 1));
        progress.push_back({type, level});
    }
    return progress;
}

// The result is both the key of costs_ and the id in the saved list, so a change to this format or
// to an area's enum name cuts off the prices already saved.
std::string StageId(core::AreaType type, int stageIndex) {
    return Format("{0}_{1}", EnumName(type), stageIndex);
}

}  // namespace

std::string AreasController::GetAreasKey(int houseIndex) {
    return Format("AreasController_{0}", houseIndex);
}

std::string AreasController::CurrentHouseAreasKey() {
    return GetAreasKey(core::HouseIndexContainer::Instance().HouseIndex());
}

std::string AreasController::GetAreaCostsKey(int houseIndex) {
    return Format("AreasController_Costs_{0}", houseIndex);
}

std::vector<AreaProgressData> AreasController::GetAreasProgress(
    int houseIndex, const std::vector<BuildableAreaCachedData>& buildableAreas) {
    // Stage counts come from the cached data, so no room template has to be loaded to read the
    // progress of another house.
    std::vector<std::pair<core::AreaType, int>> order;
    for (const BuildableAreaCachedData& area : buildableAreas) order.emplace_back(area.AreaType, area.Stages);
    return MergeProgress(ReadSavedList<AreaProgressData>(GetAreasKey(houseIndex)), order);
}

// --- progress ------------------------------------------------------------------------------------------

int AreasController::TemplateStagesCount(core::AreaType areaType) const {
    const AreaGroup* group = GroupOf(areasContainer.get(), areaType);
    // AreaPrefab loads the template on first use, so this call can be costly once per room.
    Area* prefab = group ? group->AreaPrefab() : nullptr;
    return prefab ? prefab->StagesCount() : 0;
}

void AreasController::LoadProgress() {
    // Counts are taken from the templates because the rooms are built only after this;
    // GetAreaStagesCount needs a built room.
    std::vector<std::pair<core::AreaType, int>> order;
    for (const AreaLocationData& location : areaLocationsData)
        order.emplace_back(location.areaType, TemplateStagesCount(location.areaType));
    progress_ = MergeProgress(ReadSavedList<AreaProgressData>(CurrentHouseAreasKey()), order);
}

void AreasController::SaveProgress() const {
    // Writes the whole list under the key of the house that is current at this moment, not the one
    // that was current at load.
    Preferences::Current().SetString(CurrentHouseAreasKey(), platform::Dump(progress_));
}

const AreaLocationData* AreasController::FindLocation(core::AreaType areaType) const {
    for (const AreaLocationData& location : areaLocationsData)
        if (location.areaType == areaType) return &location;
    return nullptr;
}

AreaProgressData* AreasController::FindProgress(core::AreaType areaType) {
    for (AreaProgressData& entry : progress_)
        if (entry.areaType == areaType) return &entry;
    return nullptr;
}

const AreaProgressData* AreasController::FindProgress(core::AreaType areaType) const {
    for (const AreaProgressData& entry : progress_)
        if (entry.areaType == areaType) return &entry;
    return nullptr;
}

// Position in the unlock order, or -1 for an area outside it; GetAreaCost uses the -1 to refuse a
// price.
int AreasController::OrderIndex(core::AreaType areaType) const {
    for (std::size_t i = 0; i < progress_.size(); ++i)
        if (progress_[i].areaType == areaType) return static_cast<int>(i);
    return -1;
}

int AreasController::GetAreaStagesCount(core::AreaType areaType) const {
    const AreaLocationData* location = FindLocation(areaType);
    if (!location || !location->area) {
        Log::Error(Format("[{0}] Requested stages count for missing {1} '{2}' ", "AreasController",
                          "AreaType", EnumName(areaType)) +
                   Format("(house index {0}). Returning 0 to avoid crash.",
                          core::HouseIndexContainer::Instance().HouseIndex()));
        return 0;
    }
    return location->area->StagesCount();
}

bool AreasController::IsAreaFullUnlocked(core::AreaType areaType) const {
    const AreaProgressData* entry = FindProgress(areaType);
    if (!entry) return false;
    // Levels count from 0, so a room with 3 stages is complete at level 2.
    return entry->unlockedLevel >= GetAreaStagesCount(areaType) - 1;
}

int AreasController::GetAreaUnlockIndex(core::AreaType areaType) const {
    const AreaProgressData* entry = FindProgress(areaType);
    return entry ? entry->unlockedLevel : 0;
}

int AreasController::FirstIncompleteIndex() const {
    for (std::size_t i = 0; i < progress_.size(); ++i)
        if (!IsAreaFullUnlocked(progress_[i].areaType)) return static_cast<int>(i);
    return -1;
}

std::optional<AreaProgressData> AreasController::GetAreaProgressDataToUnlock() const {
    int index = FirstIncompleteIndex();
    if (index < 0) return std::nullopt;
    return progress_[static_cast<std::size_t>(index)];
}

std::optional<AreaProgressData> AreasController::GetNextLockedAreaProgressData() const {
    int index = FirstIncompleteIndex();
    // The second test covers the last area of the order, which has no successor: with 5 areas and
    // index 4, 5 >= 5 gives nullopt.
    if (index < 0 || index + 1 >= static_cast<int>(progress_.size())) return std::nullopt;
    return progress_[static_cast<std::size_t>(index + 1)];
}

bool AreasController::IsAreaUnlocked(core::AreaType areaType) const {
    // Areas up to and including the first incomplete one count as unlocked: if that is index 2,
    // indexes 0 to 2 pass and 3 does not. In a complete house the answer is true even for a type
    // outside the order.
    int toUnlock = FirstIncompleteIndex();
    if (toUnlock < 0) return true;
    int index = OrderIndex(areaType);
    return index >= 0 && index <= toUnlock;
}

bool AreasController::TryGetAreaBuyPoint(core::AreaType areaType, platform::Transform*& buyPoint) const {
    buyPoint = nullptr;
    const AreaProgressData* entry = FindProgress(areaType);
    const AreaLocationData* location = FindLocation(areaType);
    if (!entry || !location || !location->area) return false;
    // The button belongs to the stage being bought, so a room at level 1 asks for the point of
    // stage 2.
    buyPoint = location->area->GetBuyPoint(entry->unlockedLevel + 1);
    return buyPoint != nullptr;
}

// --- building and unlocking ----------------------------------------------------------------------------

Task<> AreasController::Initialize(house::RoomObjectLoader* roomObjectLoader) {
    // Stored before the loop, because SetArea hands it to each room it builds.
    roomObjectLoader_ = roomObjectLoader;
    LoadProgress();
    LoadCosts();
    currentAreaCostController_ = std::make_unique<CurrentAreaCostController>();
    currentAreaCostController_->Initialize();
    areas_.clear();
    platform::WeakRef<AreasController> self(this);
    // The loop walks a copy, so its references stay valid if progress_ is replaced while a build
    // is awaited.
    std::vector<AreaProgressData> order = progress_;
    for (const AreaProgressData& entry : order) {
        Task<> build = SetArea(entry.areaType, entry.unlockedLevel, true, nullptr);
        co_await build;
        // The controller may have been destroyed during the await; this test has to come before
        // the next use of a member.
        if (!self.IsAlive()) co_return;
    }
    // Started last, since buy points can only be found in rooms that are already built.
    if (buyAreaController) buyAreaController->Initialize();
}

// Works in two modes. With building set it instantiates the template, and the task ends once the
// room is initialised, which is why Initialize awaits it and passes no callback. Otherwise it asks
// the existing room to play the stage and returns without waiting; the callback, handed to the
// room, marks the end.
Task<> AreasController::SetArea(core::AreaType areaType, int stageIndex, bool building, Callback callback) {
    AreaLocationData* location = nullptr;
    for (AreaLocationData& candidate : areaLocationsData)
        if (candidate.areaType == areaType) location = &candidate;
    if (!location) {
        if (callback) callback();
        co_return;
    }
    if (!building) {
        if (location->area) location->area->UnlockAreaObject(stageIndex, std::move(callback));
        co_return;
    }
    const AreaGroup* group = GroupOf(areasContainer.get(), areaType);
    if (!group || group->newAreaPrefab.empty()) {
        Log::Error(Format("[AreasController] No area template for {0}", EnumName(areaType)));
        co_return;
    }
    platform::GameObject* instance =
        platform::TemplateRegistry::Global().Instantiate(group->newAreaPrefab, location->areaRoot);
    Area* area = instance ? instance->GetComponent<Area>() : nullptr;
    if (!area) {
        // A template without an Area component is of no use here, so its instance is removed
        // instead of staying under the root.
        if (instance) platform::GameObject::Destroy(instance);
        co_return;
    }
    // Zeroed relative to areaRoot, so the authored root alone decides where the room stands.
    instance->transform().SetLocalPosition(platform::Vector3{0, 0, 0});
    instance->transform().SetLocalRotation(platform::Quaternion::Identity());
    // Set before the awaited initialisation, so lookups through the location already find the room
    // while it is being set up; areas_ receives it only afterwards.
    location->area = area;
    area->SetRoomObjectLoader(roomObjectLoader_);
    Task<> init = area->InitializeArea(areaType, stageIndex);
    co_await init;
    areas_.push_back(area);
}

void AreasController::UnlockArea(core::AreaType areaType, Callback callback) {
    AreaProgressData* entry = FindProgress(areaType);
    const AreaLocationData* location = FindLocation(areaType);
    if (!entry || !location || !location->area) {
        Log::Error(Format("[AreasController] Cannot unlock {0}: not in the unlock order or not built",
                          EnumName(areaType)));
        // Nothing has been changed or saved at this point, but the callback still runs so that the
        // caller is not left waiting.
        if (callback) callback();
        return;
    }
    // entry points into progress_, so the queries below, IsAreaFullUnlocked among them, already
    // see the raised level.
    entry->unlockedLevel += 1;
    const int level = entry->unlockedLevel;
    // Saved before anything plays, so the stored stage does not depend on the sequence reaching
    // its end. Listeners of the start event also find the new level in place.
    SaveProgress();
    onStartOpenArea_.Invoke(areaType);
    if (auto* analytics = services::AnalyticsController::Instance())
        analytics->RecordUnlockRoom(core::HouseIndexContainer::Instance().HouseIndex(), EnumName(areaType),
                                    level, core::CurrentPlayerTotals());

    // Decided before the stage plays: a completion event follows the last stage of a room that has one.
    const AreaGroup* group = GroupOf(areasContainer.get(), areaType);
    // With 3 stages, the raise to level 2 picks up the graph name, while the raise to level 1
    // leaves it empty and PlayCompletionEvent goes straight on.
    std::string completionGraph =
        group && IsAreaFullUnlocked(areaType) ? group->playGraphOnComplete : std::string();

    platform::WeakRef<AreasController> self(this);
    // The task is not awaited; the unlock goes on when the room calls back. If the controller is
    // gone by then, the remaining steps, the caller's callback included, do not run.
    SetArea(areaType, level, false,
            [self, areaType, level, completionGraph = std::move(completionGraph),
             callback = std::move(callback)]() {
                if (AreasController* controller = self.Get())
                    controller->ContinueUnlock(areaType, level, completionGraph, callback);
            })
        .Forget();
}

// Second half of an unlock, entered after the room has played its stage. The level is passed in
// rather than read again, so it stays the one this unlock reached.
void AreasController::ContinueUnlock(core::AreaType areaType, int level, const std::string& completionGraph,
                                     Callback callback) {
    if (core::HapticManager* haptics = core::HapticManager::Instance())
        haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
    const AreaLocationData* location = FindLocation(areaType);
    Area* area = location ? location->area : nullptr;
    std::vector<AreaObject*> objects =
        area ? area->GetAddedUnPackedStages(level) : std::vector<AreaObject*>{};
    platform::WeakRef<AreasController> self(this);
    // Passed on as one continuation: the completion event first, then the open event, then the
    // caller's callback, so listeners have reacted before the caller continues. If the controller
    // disappears during the completion event, the open event is skipped but the callback still
    // runs.
    auto next = [self, areaType, completionGraph, callback]() {
        if (AreasController* controller = self.Get())
            controller->PlayCompletionEvent(completionGraph, [self, areaType, callback] {
                if (AreasController* owner = self.Get()) owner->onOpenArea_.Invoke(areaType);
                if (callback) callback();
            });
    };
    // The upgrade flow receives next and takes over the duty of calling it; without the service it
    // is called directly.
    if (UpgradeRoomService* upgrade = UpgradeRoomService::Instance())
        upgrade->TryRunUpgradeFlow(area, objects, next);
    else
        next();
}

void AreasController::PlayCompletionEvent(const std::string& graphName, Callback then) {
    core::IEventGraphPlayer* player = core::IEventGraphPlayer::Current();
    core::IGraphActivity* activity = core::IGraphActivity::Current();
    // An empty Disposable counts as disposed, so a missing name, player or activity ends in the
    // same early exit as a graph that did not start. Past that exit, activity is known to be
    // non-null.
    platform::Disposable graph = !graphName.empty() && player && activity
                                     ? player->PlayForLowestPersonId(graphName)
                                     : platform::Disposable();
    if (graph.IsDisposed()) {
        if (then) then();
        return;
    }
    // The event ends when the flag falls; the graph is released and the unlock goes on, once.
    completionGraph_ = std::move(graph);
    // Shared between this call and the handler, which can outlive it. It lets only the first false
    // value continue the unlock, and it shows below whether the handler has already run.
    auto done = std::make_shared<bool>(false);
    platform::WeakRef<AreasController> self(this);
    platform::Subscription wait = activity->IsGraphActive()
                                      .Where([](bool active) { return !active; })
                                      .Subscribe([self, done, then](bool) {
                                          if (*done) return;
                                          *done = true;
                                          if (AreasController* controller = self.Get()) {
                                              controller->completionWait_.Dispose();
                                              controller->completionGraph_.Dispose();
                                          }
                                          // Called last, once the wait and the graph are released,
                                          // and outside the test above, so it runs even if the
                                          // controller is gone.
                                          if (then) then();
                                      });
    // If the flag was already down, the handler ran inside Subscribe, before the subscription
    // could be stored. It is then disposed here; otherwise the member keeps it alive until the
    // event ends.
    if (*done) {
        wait.Dispose();
    } else {
        completionWait_ = std::move(wait);
    }
}

void AreasController::OnDestroy() {
    // Leaving the house mid-event: the event controller still holds its graph, only the wait ends here.
    completionWait_.Dispose();
    completionGraph_ = platform::Disposable();
}

// --- costs ---------------------------------------------------------------------------------------------

void AreasController::LoadCosts() {
    costs_.clear();
    costOrder_.clear();
    for (const AreaCostSaveData& saved : ReadSavedList<AreaCostSaveData>(
             GetAreaCostsKey(core::HouseIndexContainer::Instance().HouseIndex()))) {
        // second is true only for a new id, so a duplicate keeps its first price and costOrder_
        // lists each id once.
        if (costs_.emplace(saved.id, saved.cost).second) costOrder_.push_back(saved.id);
    }
}

void AreasController::SaveCosts() const {
    std::vector<AreaCostSaveData> list;
    list.reserve(costOrder_.size());
    // at relies on each id in costOrder_ having an entry in costs_, so the two must be filled and
    // cleared together. The map sorts by id; the vector is what preserves the saved order.
    for (const std::string& id : costOrder_) list.push_back({id, costs_.at(id)});
    Preferences::Current().SetString(GetAreaCostsKey(core::HouseIndexContainer::Instance().HouseIndex()),
                                     platform::Dump(list));
}

// A new id goes to the end of the order and a known one keeps its place with the new price. The
// whole list is written at once, so memory and save agree after each change.
void AreasController::RememberCost(const std::string& id, int cost) {
    if (costs_.emplace(id, cost).second) {
        costOrder_.push_back(id);
    } else {
        costs_[id] = cost;
    }
    SaveCosts();
}

// Tries three sources in turn: the remembered prices, the separately saved current price, then a
// fresh calculation. An area outside the unlock order costs 0, and that 0 is not remembered.
int AreasController::GetAreaCost(core::AreaType areaType, int stageIndex) {
    if (OrderIndex(areaType) < 0) return 0;
    const std::string id = StageId(areaType, stageIndex);
    if (auto it = costs_.find(id); it != costs_.end()) return it->second;

    if (!currentAreaCostController_) {
        currentAreaCostController_ = std::make_unique<CurrentAreaCostController>();
        currentAreaCostController_->Initialize();
    }
    std::optional<AreaProgressData> toUnlock = GetAreaProgressDataToUnlock();
    int saved = -1;
    // The separately saved price counts only for the very next purchase: with the area to unlock
    // at level 1, only stage 2 qualifies. A hit is copied into the remembered list, so later calls
    // stop at the first lookup.
    if (toUnlock && toUnlock->areaType == areaType && stageIndex == toUnlock->unlockedLevel + 1 &&
        currentAreaCostController_->TryGetCurrentCost(areaType, stageIndex, saved)) {
        RememberCost(id, saved);
        return saved;
    }

    // Stays 0 when the house has no settings or no cost table.
    int base = 0;
    if (HouseSettings* settings = SettingsContainer::Instance().GetSettings(-1))
        if (AreaCostsSettings* costs = settings->areaCostsSettings.Get())
            base = costs->GetAreaCost(areaType, stageIndex);

    // The two parts add up, and either is left out while its source is unavailable: 0.5 from the
    // first and 0.25 from the second pass 0.75 to RoundedAreaPrice.
    float multiplier = 0.f;
    IAPAreaCostSettings& iap = IAPAreaCostSettings::Instance();
    if (IAPAreaCostSettings::IsLoaded()) multiplier = iap.GetIAPMultiplier();
    if (RoomCostMultiplierSource)
        if (std::optional<float> money = RoomCostMultiplierSource()) multiplier += *money;

    const int price = RoundedAreaPrice(base, multiplier);
    // Stored in both places, so the price of this stage stays fixed for later calls even if the
    // multipliers change in the meantime.
    currentAreaCostController_->SaveCurrentCost(areaType, stageIndex, price);
    RememberCost(id, price);
    return price;
}

// Clears the saved keys of every house as well as the loaded controllers. Both are needed: a
// controller that kept its prices would write them back with its next SaveCosts.
void AreasController::InvalidatePersistentAndRuntimeAreaCostCaches() {
    Preferences& prefs = Preferences::Current();
    for (int house = 0; house < core::HouseIndexContainer::HousesCount; ++house)
        prefs.DeleteKey(GetAreaCostsKey(house));
    prefs.DeleteKey(CurrentAreaCostController::PlayerPrefsKey);
    prefs.Save();
    for (AreasController* controller : platform::FindObjectsOfType<AreasController>()) {
        controller->costs_.clear();
        controller->costOrder_.clear();
        if (controller->currentAreaCostController_)
            controller->currentAreaCostController_->ClearPersistedCurrentCost();
    }
}

// Leaves this house's saved price list alone. Prices are worked out anew on request, and the first
// one remembered replaces that list with the current contents of costs_.
void AreasController::ClearRuntimeAreaCostCachesOnly() {
    costs_.clear();
    costOrder_.clear();
    if (currentAreaCostController_) currentAreaCostController_->ClearPersistedCurrentCost();
}

}  // namespace hw::house
