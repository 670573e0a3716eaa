#include "game/WorkInstaller.h"

#include <memory>

#include "core/economy/MoneyController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/UiBuilders.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"
#include "work/popup/WorkButtonView.h"
#include "work/popup/WorkButtonViewController.h"
#include "work/popup/WorkPeopleSelectorPresenter.h"
#include "work/popup/WorkPopupController.h"
#include "work/popup/WorkTutorialPresenter.h"
#include "work/tasks/HouseWorkTasksEnvironment.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::game {

using platform::IObjectResolver;

void InstallWorkSceneServices(platform::ContainerBuilder& builder) {
    builder.RegisterFactory<work::WorkTasksController>([](IObjectResolver& resolver) {
        auto environment = std::make_shared<work::HouseWorkTasksEnvironment>(
            resolver.Resolve<people::AllPeopleDataContainer>(),
            resolver.Resolve<people::HousePeopleContainer>(),
            resolver.Resolve<progression::TrophyRoadController>(),
            resolver.Resolve<work::WorkJobOfferController>(),
            resolver.Resolve<services::RewardVideoController>(),
            resolver.Resolve<services::AdsSkipTicketsController>(),
            resolver.Resolve<work::WorkRvController>());
        std::weak_ptr<core::MoneyController> money = resolver.Resolve<core::MoneyController>();
        std::weak_ptr<services::AnalyticsController> analytics =
            resolver.Resolve<services::AnalyticsController>();
        return std::make_shared<work::WorkTasksController>(
            std::move(environment),
            [money](const char* placement, std::int32_t amount) {
                if (auto controller = money.lock()) controller->AddMoney(placement, amount, {}, false);
            },
            [analytics](int houseIndex, work::TaskLevelType level, people::WorkStatusType status, int count,
                        const char* taskStatus, std::int32_t sumMoney) {
                if (auto controller = analytics.lock())
                    controller->RecordJobTask(houseIndex, work::EnumName(level), people::EnumName(status),
                                              count, taskStatus, sumMoney);
            });
    });
    builder.Register<work::WorkPeopleSelectorPresenter>(platform::Lifetime::Transient);
    builder.Register<work::WorkTutorialPresenter>(platform::Lifetime::Transient);
    builder.Register<work::WorkPopupController>(platform::Lifetime::Singleton);
    builder.Register<work::WorkButtonViewController>(platform::Lifetime::Singleton);
    builder.Register<HouseWork>(platform::Lifetime::Singleton);
}

void BuildWorkButton(ui::GameScreen& gameScreen) {
    using ui::UiBuilders::AddImage;
    using ui::UiBuilders::AddStaticLabel;
    using ui::UiBuilders::AddText;
    using ui::UiBuilders::Node;
    platform::RectTransform& node =
        ui::UiBuilders::AnchoredNode("WorkButton", gameScreen.transform(), {0, 0.5f}, {40, -200}, {200, 200});
    auto& view = node.gameObject().AddComponent<work::WorkButtonView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.Button = &ui::UiBuilders::AddButton(node, "hud/work_button_look_for_job");
    view.background = node.gameObject().GetComponent<platform::Image>();
    platform::RectTransform& title = Node("Title", node, {0, 70}, {200, 60});
    view.titleHolder = &AddImage(title, "hud/work_title", false);
    AddStaticLabel(Node("Label", title, {}, {200, 60}), 36, "work_button");
    // One look per state, with what it shows under the title.
    struct Look {
        work::WorkButtonState state;
        const char* name;
        const char* sprite;
    };
    const Look looks[] = {
        {work::WorkButtonState::OnReset, "OnReset", "hud/work_button_on_reset"},
        {work::WorkButtonState::ReadyToTake, "ReadyToTake", "hud/work_button_ready_to_take"},
        {work::WorkButtonState::InProgress, "InProgress", "hud/work_button_in_progress"},
        {work::WorkButtonState::ReadyToClaim, "ReadyToClaim", "hud/work_button_ready_to_claim"},
        {work::WorkButtonState::LookForJob, "LookForJob", "hud/work_button_look_for_job"}};
    for (const Look& look : looks) {
        platform::RectTransform& root = Node(look.name, node, {0, -20}, {200, 120});
        view.states.push_back({look.state, &root.gameObject(), look.sprite, platform::Color::White(),
                               platform::Color::White()});
        switch (look.state) {
            case work::WorkButtonState::OnReset:
                view.onResetTimeLabel = &AddText(Node("Time", root, {}, {200, 60}), 34);
                break;
            case work::WorkButtonState::ReadyToTake:
                view.readyToTakeLabel = &AddText(Node("Income", root, {}, {200, 60}), 34);
                break;
            case work::WorkButtonState::InProgress: {
                view.inProgressTimeLabel = &AddText(Node("Time", root, {0, 15}, {200, 50}), 34);
                platform::RectTransform& bar = Node("Progress", root, {0, -35}, {170, 20});
                AddImage(bar, "hud/work_progress_back", false);
                view.inProgressFill =
                    &AddImage(Node("Fill", bar, {}, {170, 20}), "hud/work_progress_fill", false);
                break;
            }
            case work::WorkButtonState::ReadyToClaim:
                view.readyToClaimLabel = &AddText(Node("Claim", root, {}, {200, 60}), 34);
                break;
            case work::WorkButtonState::LookForJob:
                AddStaticLabel(Node("Label", root, {}, {200, 60}), 30, "work_button_look_for_job");
                break;
        }
    }
    platform::RectTransform& locked = Node("Locked", node, {}, {200, 200});
    AddImage(locked, "hud/work_locked", false);
    AddStaticLabel(Node("Label", locked, {}, {200, 60}), 30, "work_button_locked");
    view.lockedRoot = &locked.gameObject();
    view.lockedFeatureView = &ui::LockedFeatureView::AddTo(
        node, core::TrophyRoadUnlockFeatureType::WorkCareer, 0, ui::UIToolTipView::DirectionType::Left);
    platform::RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", node, {1, 1}, {25, 25}, {64, 64});
    AddImage(badge, "hud/badge", false);
    view.badgeRoot = &badge.gameObject();
    view.badgeLabel = &AddText(Node("Count", badge, {}, {64, 64}), 36);
    view.UpdateState(work::WorkButtonState::LookForJob);
    view.SetNotificationActivity(0);
    gameScreen.views.push_back(&view);
}

void HouseWork::Setup() {
    if (tasks_) tasks_->Setup();
    if (popup_) popup_->Setup();
    if (button_) button_->Setup();
}

}  // namespace hw::game
