#pragma once

#include "life/DayData.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::life {

// The day step clock. OnRefresh is raised at the end of Setup and after every clock step.
class DaySystemController {
  public:
    using Inject = platform::Deps<>;

    DaySystemController() { instance_ = this; }
    ~DaySystemController() {
        if (instance_ == this) instance_ = nullptr;
    }
    DaySystemController(const DaySystemController&) = delete;
    DaySystemController& operator=(const DaySystemController&) = delete;

    // May be absent.
    static DaySystemController* Instance() { return instance_; }

    void Setup() { onRefresh_.Invoke(); }

    const life::DayData& DayData() const { return dayData_; }
    // Moves the clock to the given step and announces it.
    void SetDayData(const life::DayData& dayData) {
        dayData_ = dayData;
        onRefresh_.Invoke();
    }

    platform::EngineEvent<>& OnRefresh() { return onRefresh_; }

  private:
    static inline DaySystemController* instance_ = nullptr;

    life::DayData dayData_;
    platform::EngineEvent<> onRefresh_;
};

}  // namespace hw::life
