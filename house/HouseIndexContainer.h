#pragma once

namespace hw::house {

// The current house index (the house shown now, kept in memory only) and the reached house (saved under
// "HouseId"). One per process, created on first use with the reached house as the current one.
class HouseIndexContainer {
  public:
    static constexpr int HousesCount = 6;

    static HouseIndexContainer& Instance();

    int HouseIndex() const { return houseIndex_; }
    // Clamped to the houses; the index held before becomes the previous one.
    void SetHouseIndex(int houseIndex);
    // -1 until the first change in this process.
    int PreviousHouseIndex() const { return previousHouseIndex_; }
    // "HouseId", 0 when absent, clamped.
    static int PrefsHouseIndex();

    static int Clamp(int houseIndex);

  private:
    HouseIndexContainer();

    int houseIndex_ = 0;
    int previousHouseIndex_ = -1;
};

}  // namespace hw::house
