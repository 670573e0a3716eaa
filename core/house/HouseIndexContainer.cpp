/*
 * Keeps the current house in a reactive value and the reached house in the preferences, clamping
 * on every read and write of the stored index.
 */
#include "core/house/HouseIndexContainer.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/Preferences.h"

namespace hw::core {

namespace {
constexpr const char* kHouseIdKey = "HouseId";

std::unique_ptr<HouseIndexContainer>& Slot() {
    static std::unique_ptr<HouseIndexContainer> instance;
    return instance;
}
}  // namespace

HouseIndexContainer& HouseIndexContainer::Instance() {
    auto& slot = Slot();
    // The constructor is private, so make_unique cannot reach it.
    if (!slot) slot.reset(new HouseIndexContainer());
    return *slot;
}

void HouseIndexContainer::ResetForTests() {
    Slot().reset();
}

HouseIndexContainer::HouseIndexContainer() : houseIndex_(PrefsHouseIndex()) {}

void HouseIndexContainer::SetHouseIndex(int houseIndex) {
    // Recorded before SetValue, so a subscriber told of the change already reads the right
    // previous index.
    previousHouseIndex_ = houseIndex_.Value();
    houseIndex_.SetValue(Clamp(houseIndex));
}

int HouseIndexContainer::PrefsHouseIndex() {
    return Clamp(platform::Preferences::Current().GetInt(kHouseIdKey, 0));
}

void HouseIndexContainer::SetPrefsHouseIndex(int houseIndex) {
    platform::Preferences::Current().SetInt(kHouseIdKey, Clamp(houseIndex));
}

void HouseIndexContainer::Initialize() {
    SetHouseIndex(PrefsHouseIndex());
}

void HouseIndexContainer::IncrementHouseIndex() {
    // With house 2 reached and 0 current, 3 is saved and shown and 0 becomes previous. At 5 the
    // clamp keeps 5.
    int next = PrefsHouseIndex() + 1;
    SetPrefsHouseIndex(next);
    SetHouseIndex(next);
}

int HouseIndexContainer::Clamp(int houseIndex) {
    return std::clamp(houseIndex, 0, HousesCount - 1);
}

}  // namespace hw::core
