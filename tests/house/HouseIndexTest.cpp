/*
 * Tests the process-wide index of the house on show against the furthest house reached, which is
 * kept in preferences under "HouseId", and the ChangeHouseService that moves between houses. The
 * cases store a raw value first, then touch the container, which reads it, clamps it to 0..5 and
 * starts there. Setting an index changes only the house on show, while incrementing also writes
 * the store. The last cases drive the same container through the service and check which service
 * object the static instance points to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/house/IHouseChangeListener.h"
#include "house/ChangeHouseService.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {
namespace {

using platform::Preferences;

// A fresh store and a fresh container per case: the container is process-wide and reads "HouseId" once.
class HouseIndexTest : public ::testing::Test {
  protected:
    // The empty store goes in before the container is reset, so the next Instance() call can only
    // read from this case's store.
    HouseIndexTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
    }
    // The container is dropped while the in-memory store is still current; the store goes last.
    ~HouseIndexTest() override {
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }
    // Writes the raw value without clamping. Call it before the first Instance() in a case, or the
    // container has already taken its starting index.
    static void StoreReached(int value) { Preferences::Current().SetInt("HouseId", value); }
};

TEST_F(HouseIndexTest, FirstUseStartsInTheReachedHouseWithoutPrevious) {
    core::HouseIndexContainer& houses = core::HouseIndexContainer::Instance();
    EXPECT_EQ(houses.HouseIndex(), 0);
    EXPECT_EQ(core::HouseIndexContainer::PrefsHouseIndex(), 0);
    // -1 means that no house was shown before; it is never a valid index.
    EXPECT_EQ(houses.PreviousHouseIndex(), -1);
    EXPECT_FALSE(Preferences::Current().HasKey("HouseId"));  // reading writes nothing
}

struct StoredCase {
    int stored;
    int reached;
};

class StoredHouseIdTest : public HouseIndexTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredHouseIdTest, ReadsClampedAndStartsThere) {
    StoreReached(GetParam().stored);
    EXPECT_EQ(core::HouseIndexContainer::PrefsHouseIndex(), GetParam().reached);
    EXPECT_EQ(core::HouseIndexContainer::Instance().HouseIndex(), GetParam().reached);
}

// 9 is past the last house and reads as 5, -3 reads as 0, and values already in 0..5 come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Values, StoredHouseIdTest,
                         ::testing::Values(StoredCase{9, 5}, StoredCase{-3, 0}, StoredCase{3, 3},
                                           StoredCase{5, 5}, StoredCase{0, 0}));

TEST_F(HouseIndexTest, SetClampsAndRecordsThePreviousIndexEvenWhenUnchanged) {
    StoreReached(3);
    core::HouseIndexContainer& houses = core::HouseIndexContainer::Instance();
    std::vector<int> seen;
    auto subscription = houses.HouseIndexReactive().Subscribe([&](int index) { seen.push_back(index); });

    houses.SetHouseIndex(1);
    EXPECT_EQ(houses.PreviousHouseIndex(), 3);
    houses.SetHouseIndex(1);  // same value: no notification, previous still overwritten
    EXPECT_EQ(houses.PreviousHouseIndex(), 1);
    // 7 is clamped to 5 before it is stored and announced, so subscribers see 5. The next call
    // then records 5, not 7, as the previous index.
    houses.SetHouseIndex(7);
    EXPECT_EQ(houses.HouseIndex(), 5);
    houses.SetHouseIndex(-1);
    EXPECT_EQ(houses.HouseIndex(), 0);
    EXPECT_EQ(houses.PreviousHouseIndex(), 5);

    EXPECT_EQ(seen, (std::vector<int>{3, 1, 5, 0}));         // the current value first, then changes
    EXPECT_EQ(Preferences::Current().GetInt("HouseId"), 3);  // the current house is never saved
}

struct IncrementCase {
    int reached;
    int current;
    int expected;
};

class IncrementTest : public HouseIndexTest, public ::testing::WithParamInterface<IncrementCase> {};

// Counted from the reached house, not from the one shown, and never past the last house.
TEST_P(IncrementTest, OpensTheHouseAfterTheReachedOne) {
    // The store is filled before Instance(), because the container picks up its start value on
    // first use.
    StoreReached(GetParam().reached);
    core::HouseIndexContainer& houses = core::HouseIndexContainer::Instance();
    houses.SetHouseIndex(GetParam().current);
    houses.IncrementHouseIndex();
    EXPECT_EQ(Preferences::Current().GetInt("HouseId", -1), GetParam().expected);
    EXPECT_EQ(houses.HouseIndex(), GetParam().expected);
    EXPECT_EQ(houses.PreviousHouseIndex(), GetParam().current);
}

// With house 3 reached and house 1 on show, the next is 3 + 1 = 4, both saved and shown. A stored
// 9 counts as 5, which is already the last house, so 5 is written back.
INSTANTIATE_TEST_SUITE_P(Values, IncrementTest,
                         ::testing::Values(IncrementCase{3, 1, 4}, IncrementCase{5, 5, 5},
                                           IncrementCase{0, 0, 1}, IncrementCase{9, 2, 5}));

TEST_F(HouseIndexTest, InitializeReturnsToTheReachedHouse) {
    StoreReached(2);
    core::HouseIndexContainer& houses = core::HouseIndexContainer::Instance();
    // Showing house 0 leaves the stored 2 alone, so Initialize can go back to it and records 0 as
    // the previous index.
    houses.SetHouseIndex(0);
    houses.Initialize();
    EXPECT_EQ(houses.HouseIndex(), 2);
    EXPECT_EQ(houses.PreviousHouseIndex(), 0);
}

TEST_F(HouseIndexTest, ChangeHouseMarksTheChangeAndMakesTheClampedHouseCurrent) {
    StoreReached(3);
    struct RecordingListener final : core::IHouseChangeListener {
        bool changed = false;
        void OnChangeHouse() override { changed = true; }
    };
    auto listener = std::make_shared<RecordingListener>();
    // Only the listener is real; the null collaborators are enough for the path taken here.
    ChangeHouseService service(nullptr, nullptr, nullptr, {listener}, nullptr, nullptr, nullptr);
    EXPECT_EQ(ChangeHouseService::Instance(), &service);
    {
        platform::ScopedLogCapture quiet;  // no loading scene is registered here
        service.ChangeHouse(1);
        EXPECT_EQ(core::HouseIndexContainer::Instance().PreviousHouseIndex(), 3);
        // Changing to the house already on show still passes through the container, so the
        // previous index moves from 3 to 1.
        service.ChangeHouse(1);
        EXPECT_EQ(core::HouseIndexContainer::Instance().PreviousHouseIndex(), 1);
        service.ChangeHouse(7);
    }
    EXPECT_TRUE(listener->changed);
    EXPECT_EQ(core::HouseIndexContainer::Instance().HouseIndex(), 5);
    EXPECT_EQ(Preferences::Current().GetInt("HouseId"), 3);
    platform::SceneManager::Reset();
}

// The service goes with the house scene's container; the trophy road must not reach a dead one.
TEST_F(HouseIndexTest, TheInstanceGoesWithItsServiceAndALaterOneTakesOver) {
    auto first = std::make_unique<ChangeHouseService>(
        nullptr, nullptr, nullptr, ChangeHouseService::ChangeListeners{}, nullptr, nullptr, nullptr);
    // The newest service becomes the instance at construction, even while the older one is alive.
    auto second = std::make_unique<ChangeHouseService>(
        nullptr, nullptr, nullptr, ChangeHouseService::ChangeListeners{}, nullptr, nullptr, nullptr);
    first.reset();  // an older one going does not take the current one with it
    EXPECT_EQ(ChangeHouseService::Instance(), second.get());
    second.reset();
    EXPECT_EQ(ChangeHouseService::Instance(), nullptr);
}

}  // namespace
}  // namespace hw::house
