#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::work {

// The rent timer of one house the player has left ("RentData_{0}": when the current period ends, in
// local time). The house is full once its period has run out; a collect starts the next period.
class RentIncomeController {
  public:
    explicit RentIncomeController(int houseIndex);
    ~RentIncomeController();
    RentIncomeController(const RentIncomeController&) = delete;
    RentIncomeController& operator=(const RentIncomeController&) = delete;

    int HouseIndex() const { return houseIndex_; }
    // Whole seconds until the house is full; 0 when it is, and while the house has no record.
    platform::ReadOnlyReactiveProperty<int> SecondsLeftUntilCollect() const {
        return secondsLeftUntilCollect_.AsReadOnly();
    }
    bool IsFull() const { return secondsLeftUntilCollect_.Value() == 0; }
    bool IsInitialized() const { return collectTime_.has_value(); }

    // The house's first record: full at once with setupFull, else after one period. Nothing when the
    // house has a record.
    void TryInitRentTime(bool setupFull);
    // Ends the current period and starts the next one; the collect reminder (shared by every house) is
    // set for the end of this house's new period.
    void CollectMoney();
    void Dispose();

    // "RentData_{0}" of the house.
    static std::string PrefsKey(int houseIndex);

  private:
    void Load();
    void Save() const;
    void StartTimers();
    void UpdateTimerState();

    int houseIndex_;
    std::optional<platform::DateTime> collectTime_;
    platform::ReactiveProperty<int> secondsLeftUntilCollect_{0};
    platform::Disposable tick_;
    platform::Disposable fullWatch_;
    platform::EngineEvent<bool>::Id focusId_ = 0;
};

}  // namespace hw::work
