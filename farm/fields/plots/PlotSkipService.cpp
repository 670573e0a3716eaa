/*
 * Lets the player end a plot's growth early. OpenSkip shows the popup and gives it two callbacks:
 * one takes the ticket or video way through SkipByVideo, the other ripens the plot directly. Both
 * paths end in RipenIfGrowing, which looks at the plot again because the answer can come much
 * later.
 */
#include "farm/fields/plots/PlotSkipService.h"

#include "core/economy/HardCurrencySource.h"
#include "core/time/Timer.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/orders/tutorial/FarmTutorialGates.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/AdsSource.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TimerSkipPopup.h"

namespace hw::farm {

namespace {

// The plot may have ripened or been cleared while a popup or a video was up: only a growing plot skips.
void RipenIfGrowing(const std::weak_ptr<PlotEntity>& target) {
    if (auto plot = target.lock(); plot && plot->State() == PlotStateType::Growing)
        plot->PlotStateTransition().SetReady();
}

}  // namespace

PlotSkipService::PlotSkipService(std::shared_ptr<ui::PopupManager> popups,
                                 std::shared_ptr<services::RewardVideoController> rewardVideo,
                                 std::shared_ptr<services::AdsSkipTicketsController> tickets,
                                 std::shared_ptr<IFarmTutorialTimerSkipPresentation> tutorialSkip)
    : popups_(std::move(popups)),
      rewardVideo_(std::move(rewardVideo)),
      tickets_(std::move(tickets)),
      tutorialSkip_(std::move(tutorialSkip)) {}

void PlotSkipService::OpenSkip(PlotEntity& plot) {
    auto timer = plot.PlotStateTransition().GrowTimer();
    auto* popup = popups_ ? popups_->GetPopup<ui::TimerSkipPopup>() : nullptr;
    // GrowTimer is null unless the plot is growing, so a tap on any other plot opens nothing.
    if (!timer || !popup) return;
    // The callbacks can outlast the plot, so they keep a weak pointer and do nothing once it is
    // gone. The plot must already be owned by a shared_ptr, or shared_from_this throws.
    std::weak_ptr<PlotEntity> target = plot.shared_from_this();
    popups_->ShowPopup(popup);
    popup->Init(
        timer, plot.PlotStateTransition().GrowDuration(plot.Data().growObjectType),
        [this, target] {
            if (auto alive = target.lock()) SkipByVideo(*alive);
        },
        [target] { RipenIfGrowing(target); }, rewardVideo_ != nullptr,
        core::HardCurrencySource::FarmSkipTimer,
        tutorialSkip_ && tutorialSkip_->IsFarmPlotSkipTutorialActive());
}

void PlotSkipService::SkipByVideo(PlotEntity& plot) {
    std::weak_ptr<PlotEntity> target = plot.shared_from_this();
    // A ticket is tried before the video: it ripens the plot within this call, while the video
    // answers later through its callback.
    if (tickets_ && tickets_->TicketsAvailable().Value()) {
        const platform::Vector3 at = plot.View() ? plot.View()->transform().position() : platform::Vector3{};
        tickets_->UseTicket(services::AdsSource::FarmPlotGrowSkip, at, true);
        RipenIfGrowing(target);
        return;
    }
    if (!rewardVideo_) return;
    // The callback captures the target alone and not this, so it does not depend on the service
    // still being alive.
    rewardVideo_->TryShowRewardVideo(kVideoPlacement, [target](bool watched) {
        if (watched) RipenIfGrowing(target);
    });
}

}  // namespace hw::farm
