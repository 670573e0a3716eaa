/*
 * Places a tag over each plot that is not free and has a scene object, and carries out taps on
 * locked plots. SetupBuyViews builds the tags once and subscribes to state changes; Refresh then
 * decides whether a tag shows and what it says. Suppression and the plot's unlocked flag govern
 * both the tags and the taps. A tap is passed on by price type to the buy service, the trophy road
 * or the expansion opener.
 */
#include "farm/fields/plots/PlotBuyViewsController.h"

#include "farm/fields/FarmTooltip.h"
#include "farm/fields/FarmTrophyRoad.h"
#include "farm/fields/FarmWorldBuilder.h"
#include "farm/fields/plots/BuyPlotService.h"
#include "farm/fields/plots/PlotBuyView.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

PlotBuyViewsController::PlotBuyViewsController(std::shared_ptr<PlotsRegistry> registry,
                                               std::shared_ptr<BuyPlotService> buy,
                                               std::shared_ptr<FarmTrophyRoad> trophyRoad,
                                               std::shared_ptr<IFieldExpansionOpener> expansions,
                                               std::shared_ptr<FarmTooltip> tooltip,
                                               std::shared_ptr<ui::WorldToUIFollower> follower)
    : registry_(std::move(registry)),
      buy_(std::move(buy)),
      trophyRoad_(std::move(trophyRoad)),
      expansions_(std::move(expansions)),
      tooltip_(std::move(tooltip)),
      follower_(std::move(follower)) {}

PlotBuyViewsController::~PlotBuyViewsController() {
    // The subscribed handlers use this object and its tags, so they are cut off before the members
    // are destroyed.
    subscriptions_.Dispose();
}

void PlotBuyViewsController::SetupBuyViews() {
    // Existing tags make a repeated call do nothing, which prevents doubled tags, click listeners
    // and subscriptions.
    if (!registry_ || !follower_ || !follower_->viewRoot || !tags_.empty()) return;
    for (const auto& plot : registry_->Entities()) {
        if (plot->Layout().price.type == PlotPriceType::Free || !plot->View()) continue;
        PlotBuyView& view = BuildPlotBuyView(*follower_->viewRoot, *plot->View());
        // A plot view without its own button anchor has the tag follow the plot itself.
        view.SetFollowPoint(plot->View()->buyButtonAnchor ? plot->View()->buyButtonAnchor
                                                          : &plot->View()->transform());
        follower_->AddFollowObject(view, false);
        // Neither the tag nor its click listener keeps the plot alive; both must lock this pointer
        // before each use.
        std::weak_ptr<PlotEntity> weak = plot;
        if (view.button)
            view.button->onClick().AddListener([this, weak] {
                if (auto alive = weak.lock()) OnLockedPlotTapped(*alive);
            });
        tags_.push_back({weak, &view});
        // The handler keeps an index because tags_ still grows in this loop, and a reallocation
        // would leave a reference to an earlier tag dangling. This holds as long as tags are not
        // removed or reordered.
        const std::size_t index = tags_.size() - 1;
        plot->PlotStateTransition()
            .OnGameplayStateChanged()
            .Subscribe([this, index](const PlotStateChange&) { Refresh(tags_[index]); })
            .AddTo(subscriptions_);
        // The subscription reports changes only, so the first look has to be set by hand.
        Refresh(tags_.back());
    }
}

void PlotBuyViewsController::Refresh(Tag& tag) const {
    auto plot = tag.plot.lock();
    if (!plot || !tag.view) return;
    // A tag is hidden, not destroyed, so it can return when suppression ends while the plot is
    // still locked.
    const bool shown = !suppressed_ && !plot->Data().isUnlocked;
    tag.view->gameObject().SetActive(shown);
    if (!shown) return;
    const PlotPrice& price = plot->Layout().price;
    const char* sprite = "hud/money_icon";
    std::string text;
    switch (price.type) {
        case PlotPriceType::Money:
            // An amount of 250 reads "$250".
            text = platform::Format("${0}", price.amount);
            break;
        case PlotPriceType::TrophyRoad:
            sprite = "farm/trophy_plot";
            text = FarmTooltip::Text("farm_plot_trophy_tag").GetLocalizedString();
            break;
        case PlotPriceType::FieldExpansion:
            sprite = "farm/expansion_plot";
            text = FarmTooltip::Text("farm_plot_expansion_tag").GetLocalizedString();
            break;
        case PlotPriceType::Free:
            break;
    }
    if (tag.view->icon) tag.view->icon->SetSprite(sprite);
    if (tag.view->priceLabel) tag.view->priceLabel->SetText(text);
}

void PlotBuyViewsController::SetSuppressed(bool suppressed) {
    // The flag is stored first because Refresh reads it; the loop then applies it to existing tags
    // at once. Tags built later pick it up in their first Refresh.
    suppressed_ = suppressed;
    for (Tag& tag : tags_) Refresh(tag);
}

void PlotBuyViewsController::OnLockedPlotTapped(PlotEntity& plot) {
    // Hiding the tags is not enough, since a tap on the plot itself also arrives here; the same
    // two conditions are tested again.
    if (suppressed_ || plot.Data().isUnlocked) return;
    platform::Transform* point = plot.View() ? &plot.View()->transform() : nullptr;
    switch (plot.Layout().price.type) {
        case PlotPriceType::Money:
            // The result can be dropped because the buy service itself tells the player when money
            // is short.
            if (buy_) buy_->TryBuyDefaultFieldPlot(plot);
            break;
        case PlotPriceType::TrophyRoad:
            // The road shows the point that opens it; a road without one still says where it comes from.
            if (!(trophyRoad_ && trophyRoad_->OpenAtPlot(plot.Data().fieldType)) && tooltip_)
                tooltip_->Show("farm_plot_trophy_road", point);
            break;
        case PlotPriceType::FieldExpansion:
            if (expansions_) expansions_->OpenExpansion(plot.Data().fieldType);
            break;
        case PlotPriceType::Free:
            break;
    }
}

}  // namespace hw::farm
