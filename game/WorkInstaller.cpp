#include "game/WorkInstaller.h"

#include <memory>

#include "core/economy/MoneyController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/UiBuilders.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"
#include "work/popup/WorkButtonView.h"
#include "work/popup/WorkPopupController.h"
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
            resolver.Resolve<work::WorkJobOfferController>());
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
    builder.Register<work::WorkPopupController>(platform::Lifetime::Singleton);
    builder.Register<HouseWork>(platform::Lifetime::Singleton);
}

void BuildWorkButton(ui::GameScreen& gameScreen) {
    platform::RectTransform& node =
        ui::UiBuilders::AnchoredNode("WorkButton", gameScreen.transform(), {0, 0.5f}, {40, -200}, {200, 200});
    auto& view = node.gameObject().AddComponent<work::WorkButtonView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.Button = &ui::UiBuilders::AddButton(node, "hud/work_button");
    ui::UiBuilders::AddStaticLabel(ui::UiBuilders::Node("Label", node, {0, -60}, {200, 60}), 36,
                                   "work_button");
    platform::RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", node, {1, 1}, {0, 0}, {70, 70});
    view.badgeLabel = &ui::UiBuilders::AddText(badge, 36);
    view.SetNotificationActivity(0);
    gameScreen.views.push_back(&view);
}

void HouseWork::Setup() {
    if (tasks_) tasks_->Setup();
    if (popup_) popup_->Setup();
}

}  // namespace hw::game
