#pragma once

#include <cstdint>

#include "core/time/IDayClock.h"

namespace hw::test {

// A day clock whose day is set by hand; Refresh raises OnRefresh as the real clock does after a change.
class FakeDayClock final : public core::IDayClock {
  public:
    FakeDayClock() { Publish(this); }
    ~FakeDayClock() override { Withdraw(this); }
    FakeDayClock(const FakeDayClock&) = delete;
    FakeDayClock& operator=(const FakeDayClock&) = delete;

    std::int32_t DayNumber() const override { return day_; }
    platform::EngineEvent<>& OnRefresh() override { return onRefresh_; }
    void UnlockHouse() override { ++unlockedHouses_; }

    void SetDay(std::int32_t day) { day_ = day; }
    void Refresh() { onRefresh_.Invoke(); }
    int UnlockedHouses() const { return unlockedHouses_; }

  private:
    std::int32_t day_ = 0;
    int unlockedHouses_ = 0;
    platform::EngineEvent<> onRefresh_;
};

}  // namespace hw::test
