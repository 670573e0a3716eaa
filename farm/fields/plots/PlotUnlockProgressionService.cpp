/*
 * Opens locked plots by comparing what the player has earned or bought with what is open.
 * Initialize runs both reconcile passes once, then repeats them whenever the progression or an
 * offer reports a change. Every opening goes through UnlockPlot on the entity, which skips plots
 * that are already open, so a pass can be repeated without a second event.
 */
#include "farm/fields/plots/PlotUnlockProgressionService.h"

#include <vector>

#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "progression/farm/GlobalFarmProgressionService.h"

namespace hw::farm {

namespace {

constexpr core::PlotFieldType kFieldTypes[] = {core::PlotFieldType::Vegetables, core::PlotFieldType::Flowers,
                                               core::PlotFieldType::IAPVegetables,
                                               core::PlotFieldType::IAPFlowers};

// The list is a copy, but its entries are the registry's own entities, so a plot unlocked during a
// pass shows as open at the next look.
std::vector<std::shared_ptr<PlotEntity>> PlotsPricedBy(const PlotsRegistry& registry,
                                                       core::PlotFieldType type, PlotPriceType price) {
    std::vector<std::shared_ptr<PlotEntity>> plots;
    for (const auto& plot : registry.Entities())
        if (plot->Data().fieldType == type && plot->Layout().price.type == price) plots.push_back(plot);
    return plots;
}

// Plots open in registry order; null means that none is left to open.
std::shared_ptr<PlotEntity> FirstLocked(const std::vector<std::shared_ptr<PlotEntity>>& plots) {
    for (const auto& plot : plots)
        if (!plot->Data().isUnlocked) return plot;
    return nullptr;
}

}  // namespace

PlotUnlockProgressionService::PlotUnlockProgressionService(
    std::shared_ptr<PlotsRegistry> registry,
    std::shared_ptr<progression::GlobalFarmProgressionService> farmProgression,
    std::shared_ptr<MoreFieldsOfferController> moreFields)
    : registry_(std::move(registry)),
      farmProgression_(std::move(farmProgression)),
      moreFields_(std::move(moreFields)) {}

// The subscriptions call back through a bare this and must end before the members do.
PlotUnlockProgressionService::~PlotUnlockProgressionService() {
    subscriptions_.Dispose();
}

// The passes before the subscriptions cover whatever was earned or bought earlier.
void PlotUnlockProgressionService::Initialize() {
    ReconcileFieldExpansions();
    ReconcileTrophyRoadPlots();
    if (farmProgression_)
        farmProgression_->OnAvailableTrophyRoadPlotsChanged()
            .Subscribe([this](core::PlotFieldType) { ReconcileTrophyRoadPlots(); })
            .AddTo(subscriptions_);
    if (moreFields_) {
        moreFields_->IsFlowersPurchased()
            .Subscribe([this](bool) { ReconcileFieldExpansions(); })
            .AddTo(subscriptions_);
        moreFields_->IsVegetablesPurchased()
            .Subscribe([this](bool) { ReconcileFieldExpansions(); })
            .AddTo(subscriptions_);
    }
}

void PlotUnlockProgressionService::UnlockPlot(PlotEntity& plot) {
    if (plot.Data().isUnlocked) return;
    plot.PlotStateTransition().Unlock();
    // Raised after the state change, so handlers find the plot already unlocked.
    onPlotUnlocked_.Invoke(plot);
}

// A view that the registry does not know, or a missing registry, leaves everything as it is.
void PlotUnlockProgressionService::UnlockPlot(PlotView* plotView) {
    std::shared_ptr<PlotEntity> plot = registry_ ? registry_->Find(plotView) : nullptr;
    if (plot) UnlockPlot(*plot);
}

void PlotUnlockProgressionService::ReconcileTrophyRoadPlots() {
    // Consuming a plot announces the change, which lands here again.
    if (reconciling_ || !registry_ || !farmProgression_) return;
    // Nested calls return at the guard while this is set; the loop below asks for available plots
    // again on each round, so it picks up changes made during the pass.
    reconciling_ = true;
    for (core::PlotFieldType type : kFieldTypes) {
        const auto plots = PlotsPricedBy(*registry_, type, PlotPriceType::TrophyRoad);
        // A type without trophy-road plots is passed over before its counts are touched.
        if (plots.empty()) continue;
        std::int32_t open = 0;
        for (const auto& plot : plots) open += plot->Data().isUnlocked ? 1 : 0;
        // Plots handed out before a lost plot save come back without using a new reward.
        while (open < farmProgression_->ConsumedTrophyRoadPlots(type)) {
            // With 3 plots consumed but 1 open, two more are opened here. If 6 were consumed and
            // only 5 plots exist, the search runs dry at 5 and the loop stops.
            std::shared_ptr<PlotEntity> next = FirstLocked(plots);
            if (!next) break;
            UnlockPlot(*next);
            ++open;
        }
        // Passes on the real number of open plots, which may be above the consumed count: with 4
        // open and 2 consumed the loop above does nothing and 4 is reported. This comes before new
        // rewards are handed out, so that plots already open are counted first.
        farmProgression_->SyncConsumedTrophyRoadPlots(type, open);
        while (farmProgression_->HasAvailableTrophyRoadPlots(type)) {
            std::shared_ptr<PlotEntity> next = FirstLocked(plots);
            // The locked plot is looked for before the reward is consumed, so no reward is used up
            // when there is nothing left to open.
            if (!next || !farmProgression_->TryConsumeTrophyRoadPlot(type)) break;
            UnlockPlot(*next);
        }
    }
    reconciling_ = false;
}

void PlotUnlockProgressionService::ReconcileFieldExpansions() {
    if (!registry_ || !moreFields_) return;
    for (core::PlotFieldType type : {core::PlotFieldType::IAPVegetables, core::PlotFieldType::IAPFlowers}) {
        // Each field type is bought separately, so owning one leaves the other's plots locked.
        if (!moreFields_->IsPurchased(type)) continue;
        for (const auto& plot : PlotsPricedBy(*registry_, type, PlotPriceType::FieldExpansion))
            UnlockPlot(*plot);
    }
}

}  // namespace hw::farm
