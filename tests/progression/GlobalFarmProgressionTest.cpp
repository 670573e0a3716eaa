/*
 * Checks the count of farm plots granted by the trophy road against those already used; what is
 * available is the difference. Each new service reads its state from the preference store, so
 * making a second one stands for a restart, and a record must be stored before the service is
 * made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/Preferences.h"
#include "progression/farm/GlobalFarmProgressionService.h"

namespace hw::progression {
namespace {

using core::PlotFieldType;
using platform::Preferences;

class GlobalFarmProgressionTest : public ::testing::Test {
  protected:
    GlobalFarmProgressionTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~GlobalFarmProgressionTest() override { Preferences::SetCurrent(nullptr); }

    static GlobalFarmProgressionService Service() { return GlobalFarmProgressionService(nullptr); }
    // Writes the record as raw text, so a test can supply an older or a damaged form.
    static void Store(const char* record) {
        Preferences::Current().SetString(GlobalFarmProgressionPersistence::PrefsKey, record);
    }
};

TEST_F(GlobalFarmProgressionTest, GrantedPlotsAreUsedOnceEachAndOutliveTheService) {
    GlobalFarmProgressionService service = Service();
    service.AddAvailableTrophyRoadPlot(PlotFieldType::Vegetables, 2);
    // A negative grant is ignored: 2 granted and 1 used leave 1 for the next service.
    service.AddAvailableTrophyRoadPlot(PlotFieldType::Vegetables, -5);
    EXPECT_TRUE(service.TryConsumeTrophyRoadPlot(PlotFieldType::Vegetables));
    EXPECT_FALSE(service.TryConsumeTrophyRoadPlot(PlotFieldType::Flowers));

    // The first service still exists, so the second sees only what was stored as each change was
    // made.
    GlobalFarmProgressionService again = Service();
    EXPECT_EQ(again.AvailableTrophyRoadPlots(PlotFieldType::Vegetables), 1);
    EXPECT_TRUE(again.TryConsumeTrophyRoadPlot(PlotFieldType::Vegetables));
    EXPECT_FALSE(again.TryConsumeTrophyRoadPlot(PlotFieldType::Vegetables));
    EXPECT_EQ(again.AvailableTrophyRoadPlots(PlotFieldType::Vegetables), 0);
}

TEST_F(GlobalFarmProgressionTest, AnOlderRecordsCountsBecomeGrantedOnes) {
    Store(R"({"legacyAvailablePlots":[{"plotFieldType":2,"count":3}],"grantedPlots":[],"consumedPlots":[]})");
    // Plot type 2 in the record is Flowers, and its old count of 3 is available in full.
    EXPECT_EQ(Service().AvailableTrophyRoadPlots(PlotFieldType::Flowers), 3);
}

TEST_F(GlobalFarmProgressionTest, ADamagedRecordRebuiltFromTheRoadAndTheFarmGrantsNothingTwice) {
    // The text breaks off in the middle of a value, so it cannot be parsed and the counts begin at
    // zero.
    Store(R"({"grantedPlots":[{"plotFieldType":)");
    GlobalFarmProgressionService service = Service();
    EXPECT_EQ(service.AvailableTrophyRoadPlots(PlotFieldType::Vegetables), 0);
    // The claimed rewards gave two plots; the farm already holds one of them.
    service.ReconcileGrantedFromTrophyRoad({{PlotFieldType::Vegetables, 2}});
    // Sets the used count from what the farm holds, so 2 granted less 1 used leaves 1 rather than
    // 2.
    service.SyncConsumedTrophyRoadPlots(PlotFieldType::Vegetables, 1);
    EXPECT_EQ(service.AvailableTrophyRoadPlots(PlotFieldType::Vegetables), 1);
    // A claimed list that no longer has the plots takes the granted ones back, and the used ones with them.
    service.ReconcileGrantedFromTrophyRoad({});
    EXPECT_EQ(service.AvailableTrophyRoadPlots(PlotFieldType::Vegetables), 0);
    EXPECT_EQ(service.ConsumedTrophyRoadPlots(PlotFieldType::Vegetables), 0);
}

}  // namespace
}  // namespace hw::progression
