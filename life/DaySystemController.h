#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "core/time/IDayClock.h"
#include "events/selection/IEventDayClock.h"
#include "life/DayCategoriesData.h"
#include "life/DayTimeData.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::services {
class AnalyticsController;
}

namespace hw::life {

// The house's step clock: four periods a day, each as many steps as the day plan lists categories for it.
// One step is one scripted event; the clock moves only when told (StepTime). OnRefresh is raised at the
// end of Setup and after every step, and listeners re-read DayData() in it.
class DaySystemController final : public core::IDayClock, public events::IEventDayClock {
  public:
    using DayTimeData = life::DayTimeData;
    using Inject = platform::Deps<services::AnalyticsController>;

    static constexpr const char* kDayTimeDataKey = "DayTimeData";
    static constexpr const char* kUnlockHouseDayNumberKey = "UnlockHouseDayNumber";
    // The highest day the clock counts to: the day shown, DayNumber + 1, must still be a 32-bit count.
    static constexpr std::int32_t kLastDayNumber = std::numeric_limits<std::int32_t>::max() - 1;

    explicit DaySystemController(std::shared_ptr<services::AnalyticsController> analytics = nullptr);
    ~DaySystemController();
    DaySystemController(const DaySystemController&) = delete;
    DaySystemController& operator=(const DaySystemController&) = delete;

    // May be absent.
    static DaySystemController* Instance() { return instance_; }

    // Reads the unlock day and the clock, recomputes the period's step count and raises OnRefresh. Runs
    // at start-up and again whenever a house scene starts.
    void Setup();
    // The stored record, its day and period pulled into range (logged); a fresh one when unreadable.
    void Load();
    void Save();
    // Saves unless a rent visit is shown: then the clock moves in memory only.
    void SaveStep() override;
    // One step on; a period's last step moves to the next period, Night's to the next day. Does not save.
    void StepTime() override;
    void SetMaxStepsInDayType();
    // The current house's plan for today (a house without a plan plays the nearest earlier house's);
    // nullptr when the plan has none.
    const DayCategoriesData* GetCurrentDayCategoryData() const;
    // After a lose: day 0 again, the unlock day 1 outside the first house (so day 0 plays the first house's
    // first plan). Saves at once; no OnRefresh (the scene change that follows raises it).
    void SetupLose();
    // A newly opened house starts its plan today, at Morning step 0. Saves (outside a rent visit); no
    // OnRefresh.
    void UnlockHouse() override;

    // The live record; the event selection's clamp and the developer panel write it too.
    DayTimeData& DayData() { return dayData_; }
    const DayTimeData& DayData() const { return dayData_; }
    std::int32_t UnlockHouseDayNumber() const { return unlockHouseDayNumber_; }

    static std::int32_t PrefsUnlockHouseDayNumber();
    static void SetPrefsUnlockHouseDayNumber(std::int32_t dayNumber);

    platform::EngineEvent<>& OnRefresh() override { return onRefresh_; }
    std::int32_t DayNumber() const override { return dayData_.DayNumber; }
    // The category of the current day step. A step index past the period's plan is pulled back to its
    // last step (and logged); None, logged, when the plan has no categories for the period.
    events::ActionCategoryType GetActionCategory() override;

  private:
    static inline DaySystemController* instance_ = nullptr;

    std::shared_ptr<services::AnalyticsController> analytics_;
    DayTimeData dayData_;
    std::int32_t unlockHouseDayNumber_ = 0;
    platform::EngineEvent<> onRefresh_;
};

}  // namespace hw::life
