/*
 * Builds the farm's plots by matching the layout with the saved data, and gives each its state
 * moves, scene object and grow timer where the scene allows. CreatePlots has to run before
 * InitializePlots, which starts the collected timer presenters and then lets plots that are due
 * ripen. Plots without a location or a follower still exist and ripen, only without those views.
 */
#include "farm/fields/plots/PlotFactory.h"

#include <algorithm>

#include "farm/fields/FarmLayout.h"
#include "farm/fields/FarmWorldBuilder.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/plots/IPlotTimerPersistenceService.h"
#include "farm/fields/plots/PlotGrowingTimerPresenter.h"
#include "farm/fields/plots/PlotSaveService.h"
#include "farm/fields/plots/PlotSkipService.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

PlotFactory::PlotFactory(std::shared_ptr<PlotSaveService> save,
                         std::shared_ptr<IPlotTimerPersistenceService> timers,
                         std::shared_ptr<PlotsRegistry> registry, std::shared_ptr<LocationView> location,
                         std::shared_ptr<ui::WorldToUIFollower> follower,
                         std::shared_ptr<PlotSkipService> skips)
    : save_(std::move(save)),
      timers_(std::move(timers)),
      registry_(std::move(registry)),
      location_(std::move(location)),
      follower_(std::move(follower)),
      skips_(std::move(skips)) {}

void PlotFactory::CreatePlots() {
    // A registry that already holds plots makes the call do nothing, so plots are not built twice.
    if (!registry_ || !registry_->Entities().empty()) return;
    const std::vector<PlotData> saved = save_ ? save_->Load() : std::vector<PlotData>{};
    const FarmLayout& layout = FarmLayout::Instance();
    std::weak_ptr<PlotSaveService> save = save_;
    // The layout decides which plots exist: a saved entry with no matching place creates none.
    for (const PlotLayout& place : layout.plots) {
        PlotData data;
        // Id and field type must both match, since the same id can occur in two fields.
        auto found = std::find_if(saved.begin(), saved.end(), [&](const PlotData& d) {
            return d.id == place.id && d.fieldType == place.fieldType;
        });
        if (found != saved.end()) {
            data = *found;
        } else {
            // A place missing from the save, as on a first run, starts with default data and is
            // open only if free. A saved plot keeps its stored unlock flag whatever its price is.
            data.id = place.id;
            data.fieldType = place.fieldType;
            data.isUnlocked = place.price.type == PlotPriceType::Free;
        }
        auto entity = std::make_shared<PlotEntity>(data, place);
        // The entity is made first so that the transition receives the entity's own data, not the
        // local copy that ends with this loop pass. The callback holds the save service weakly and
        // does nothing once it is gone.
        entity->SetStateTransition(
            std::make_unique<farm::PlotStateTransition>(entity->Data(), timers_, [save] {
                if (auto alive = save.lock()) alive->Save();
            }));
        if (location_ && location_->plotsRoot) {
            PlotView& view = BuildPlotObject(*location_->plotsRoot, place, layout.plotSize);
            view.SetEntity(entity);
            entity->SetView(&view);
            if (follower_ && follower_->viewRoot) {
                UIGrowingPlotTimerView& timer = BuildGrowingPlotTimerView(*follower_->viewRoot, view);
                // Without an anchor of its own, the timer follows the plot's transform.
                timer.SetFollowPoint(view.timerAnchor ? view.timerAnchor : &view.transform());
                std::weak_ptr<PlotSkipService> skips = skips_;
                auto presenter = std::make_shared<PlotGrowingTimerPresenter>(
                    entity, &timer, follower_.get(), [skips](PlotEntity& plot) {
                        if (auto alive = skips.lock()) alive->OpenSkip(plot);
                    });
                // The presenter is shared: the entity offers it as a scope service, and
                // presenters_ keeps it for InitializePlots.
                entity->AddScopeService(presenter);
                presenters_.push_back(std::move(presenter));
            }
        }
        // Registering comes last because those who hear of a new plot may use its transition at
        // once, as FarmPlotsService does, and PlotStateTransition() dereferences it without a
        // check.
        registry_->Register(entity);
    }
    // One save after the loop covers the plots that have just received default data.
    if (save_) save_->Save();
}

void PlotFactory::InitializePlots() {
    for (const auto& presenter : presenters_) presenter->Initialize();
    // Plots without a timer view of their own still ripen.
    if (registry_)
        for (const auto& plot : registry_->Entities()) plot->PlotStateTransition().RipenIfDue();
}

}  // namespace hw::farm
