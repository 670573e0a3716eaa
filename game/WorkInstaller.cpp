/*
 * Registers the work feature of a house scene and starts it. The task controller gets an
 * environment object for what it reads from people, offers and adverts, and two callbacks for what
 * it sends out: money and analytics. The popup and button controllers are registered beside it,
 * and HouseWork ties the three together by setting them up in a fixed order.
 */
#include "game/WorkInstaller.h"

#include <functional>
#include <memory>

#include "core/economy/MoneyController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "shop/offers/OwnedOfferTakes.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"
#include "work/popup/IJobCenterOfferTake.h"
#include "work/popup/WorkButtonViewController.h"
#include "work/popup/WorkPeopleSelectorPresenter.h"
#include "work/popup/WorkPopupController.h"
#include "work/popup/WorkTutorialPresenter.h"
#include "work/tasks/HouseWorkTasksEnvironment.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::game {

using platform::IObjectResolver;

namespace {

// The work popup's offer block takes the job center as every other place that offers it does.
class JobCenterOfferTake final : public work::IJobCenterOfferTake {
  public:
    explicit JobCenterOfferTake(std::shared_ptr<shop::OwnedOfferTakes> takes) : takes_(std::move(takes)) {}
    // Hands the outcome callback straight to the shared offer routine, with the PremiumJob offer
    // fixed here, so the popup needs to know neither the offer's id nor the shop.
    void TakeJobCenterOffer(std::function<void(bool)> done) override {
        shop::TakeOwnedOffer(takes_, core::PromoId::PremiumJob, done);
    }

  private:
    std::shared_ptr<shop::OwnedOfferTakes> takes_;
};

}  // namespace

void InstallWorkSceneServices(platform::ContainerBuilder& builder) {
    // Runs when the task controller is first resolved, so the services below must be resolvable
    // from this scope by then, whichever installer registered them.
    builder.RegisterFactory<work::WorkTasksController>([](IObjectResolver& resolver) {
        auto environment = std::make_shared<work::HouseWorkTasksEnvironment>(
            resolver.Resolve<people::AllPeopleDataContainer>(),
            resolver.Resolve<people::HousePeopleContainer>(),
            resolver.Resolve<progression::TrophyRoadController>(),
            resolver.Resolve<work::WorkJobOfferController>(),
            resolver.Resolve<services::RewardVideoController>(),
            resolver.Resolve<services::AdsSkipTicketsController>(),
            resolver.Resolve<work::WorkRvController>());
        // Held weakly so that the callbacks stored in the task controller do not prolong the life
        // of the money and analytics controllers.
        std::weak_ptr<core::MoneyController> money = resolver.Resolve<core::MoneyController>();
        std::weak_ptr<services::AnalyticsController> analytics =
            resolver.Resolve<services::AnalyticsController>();
        return std::make_shared<work::WorkTasksController>(
            std::move(environment),
            [money](const char* placement, std::int32_t amount) {
                // Once the money controller is gone, lock gives null and the payment is silently
                // skipped.
                if (auto controller = money.lock()) controller->AddMoney(placement, amount, {}, false);
            },
            [analytics](int houseIndex, work::TaskLevelType level, people::WorkStatusType status, int count,
                        const char* taskStatus, std::int32_t sumMoney) {
                // The enums are turned into their names here, so analytics receives text and needs
                // no work or people types.
                if (auto controller = analytics.lock())
                    controller->RecordJobTask(houseIndex, work::EnumName(level), people::EnumName(status),
                                              count, taskStatus, sumMoney);
            });
    });
    builder.RegisterFactory<work::IJobCenterOfferTake>([](IObjectResolver& resolver) {
        // TryResolve allows a scope without the offer takes; the null pointer is then passed on to
        // TakeOwnedOffer.
        return std::make_shared<JobCenterOfferTake>(resolver.TryResolve<shop::OwnedOfferTakes>());
    });
    // Transient: every resolve makes a new presenter, so no state is shared between two users. The
    // controllers below are singletons, so HouseWork and other users get the same instances.
    builder.Register<work::WorkPeopleSelectorPresenter>(platform::Lifetime::Transient);
    builder.Register<work::WorkTutorialPresenter>(platform::Lifetime::Transient);
    builder.Register<work::WorkPopupController>(platform::Lifetime::Singleton);
    builder.Register<work::WorkButtonViewController>(platform::Lifetime::Singleton);
    builder.Register<HouseWork>(platform::Lifetime::Singleton);
}

// Tasks are set up before the popup and the button, so both start with the task controller ready.
// A null part is skipped and the others still start.
void HouseWork::Setup() {
    if (tasks_) tasks_->Setup();
    if (popup_) popup_->Setup();
    if (button_) button_->Setup();
}

}  // namespace hw::game
