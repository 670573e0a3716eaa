#pragma once

#include "platform/runtime/ReactiveProperty.h"

namespace hw::core {

// The current house (shown now, kept in memory only) and the reached house (the highest one opened, saved
// under "HouseId"). One per process, created on first use with the reached house as the current one.
class HouseIndexContainer {
  public:
    static constexpr int HousesCount = 6;

    static HouseIndexContainer& Instance();

    int HouseIndex() const { return houseIndex_.Value(); }
    // Clamped to the houses; the index held before becomes the previous one, even when it is unchanged.
    void SetHouseIndex(int houseIndex);
    // -1 until the first change in this process.
    int PreviousHouseIndex() const { return previousHouseIndex_; }
    // Replays the current index to a new subscriber, then reports changes.
    platform::ReadOnlyReactiveProperty<int> HouseIndexReactive() const { return houseIndex_.AsReadOnly(); }

    // "HouseId", 0 when absent, clamped (the debug import may have stored anything).
    static int PrefsHouseIndex();

    // Makes the reached house current again.
    void Initialize();
    // Opens the house after the reached one (counted from the reached house, not the current one). The
    // caller flushes the store.
    void IncrementHouseIndex();

    static int Clamp(int houseIndex);

    // Tests: forget the process-wide container so the next Instance() reads "HouseId" again.
    static void ResetForTests();

  private:
    HouseIndexContainer();
    static void SetPrefsHouseIndex(int houseIndex);

    platform::ReactiveProperty<int> houseIndex_;
    int previousHouseIndex_ = -1;
};

}  // namespace hw::core
