#include "game/DailyLoginInstaller.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/model/StatItemType.h"
#include "hud/rewards/StatItemHandlers.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadController.h"
#include "progression/daily_login/DailyLoginButtonView.h"
#include "progression/daily_login/DailyLoginController.h"
#include "progression/daily_login/DailyLoginPopup.h"
#include "progression/daily_login/DailyLoginRewardView.h"
#include "progression/daily_login/DailyLoginRewardsContainer.h"
#include "progression/daily_login/IDailyLoginHousehold.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::game {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;
namespace UiFactory = platform::UiFactory;

namespace {

constexpr const char* kTable = "DailyLoginTable";
constexpr float kPetCameraSeconds = 0.5f;

core::StatItemType ItemOf(core::StatType stat) {
    switch (stat) {
        case core::StatType::Health:
            return core::StatItemType::HealthStat;
        case core::StatType::Happiness:
            return core::StatItemType::HappinessStat;
        case core::StatType::Intellect:
            return core::StatItemType::IntellectStat;
        default:
            return core::StatItemType::None;
    }
}

// The house's people through the stat handler every stat reward uses, and its pets.
class DailyLoginHousehold final : public progression::IDailyLoginHousehold {
  public:
    explicit DailyLoginHousehold(std::shared_ptr<people::AllPeopleDataContainer> people)
        : people_(std::move(people)) {}

    void AddStatToEveryone(core::StatType stat, std::int32_t count, platform::Vector3 from) override {
        core::StatHandlerParameters parameters;
        parameters.Placement = "daily_login";
        parameters.Amount = count;
        parameters.FromPos = from;
        hud::PersonStatHandler(ItemOf(stat), stat, people_).Apply(parameters);
    }
    bool HasPet(core::PetType pet) const override {
        const people::PetsController* pets = people::PetsController::Instance();
        return pets && pets->HasPetType(pet);
    }
    ~DailyLoginHousehold() override { nextFrame_.Dispose(); }

    void AddPet(core::PetType pet) override {
        people::PetsController* pets = people::PetsController::Instance();
        if (pets == nullptr) return;
        pets->AddPet(pet);
        pets->Save();
    }
    void ShowNewPet(core::PetType type) override {
        people::PetsController* pets = people::PetsController::Instance();
        people::Pet* pet = nullptr;
        // The kind was not owned before this day, so the first of the kind is the new one.
        if (pets == nullptr || !pets->TryGetPet(type, pet)) return;
        pet->StopMovement();
        platform::WeakRef<people::Pet> ref(pet);
        nextFrame_.Dispose();
        nextFrame_ = platform::Observables::EveryUpdate().First().Subscribe([ref](std::int64_t) {
            if (people::Pet* shown = ref.Get()) FlyToPet(*shown);
        });
    }

  private:
    static void FlyToPet(people::Pet& pet) {
        ui::CameraController* camera = ui::CameraController::Instance();
        ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
        platform::WeakRef<ui::FreeCameraHandler> freeCamera(camera ? camera->FreeCameraHandler() : nullptr);
        platform::WeakRef<people::Pet> ref(&pet);
        auto handBack = [ref, freeCamera] {
            if (ui::FreeCameraHandler* free = freeCamera.Get()) free->ActivateFreeCamera();
            if (people::Pet* arrived = ref.Get()) arrived->SimulateHouseActions();
        };
        if (follow) {
            follow->FollowTarget(pet.transform().position(), true, kPetCameraSeconds, handBack);
        } else {
            handBack();
        }
    }

    std::shared_ptr<people::AllPeopleDataContainer> people_;
    platform::Subscription nextFrame_;
};

// One day: its number, icon and reward over the looks of a claimed, a due and a coming day.
progression::DailyLoginRewardView* BuildDay(platform::Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& node = Node("Day" + std::to_string(parent.childCount() + 1), parent, position, size);
    auto& view = node.gameObject().AddComponent<progression::DailyLoginRewardView>();
    view.canvasGroup = &node.gameObject().AddComponent<platform::CanvasGroup>();
    view.nextObjects = {&ui::UiBuilders::AddLook(node, "Next", "daily/day_next", size)};
    view.currentObjects = {&ui::UiBuilders::AddLook(node, "Current", "daily/day_current", size)};
    view.claimedObjects = {&ui::UiBuilders::AddLook(node, "Claimed", "daily/day_claimed", size)};
    view.dayNumberLabel = &AddText(Node("Number", node, {0, size.y / 2 - 35}, {size.x - 20, 50}), 34);
    view.iconImage = &AddImage(Node("Icon", node, {0, 10}, {110, 110}), "", false);
    view.rewardLabel = &AddText(Node("Reward", node, {0, -size.y / 2 + 40}, {size.x - 20, 60}), 40);
    RectTransform& check = Node("Check", *view.claimedObjects.front()->GetComponent<RectTransform>(),
                                {size.x / 2 - 40, size.y / 2 - 40}, {60, 60});
    AddImage(check, "trophy/check", false);
    view.localizedDayNumber = platform::LocalizedString(kTable, "day_number");
    return &view;
}

}  // namespace

namespace DailyLoginInstaller {

void BuildButton(ui::GameScreen& gameScreen) {
    RectTransform& node =
        AnchoredNode("DailyLoginButton", gameScreen.transform(), {1, 0.5f}, {-40, 110}, {180, 180});
    auto& view = node.gameObject().AddComponent<progression::DailyLoginButtonView>();
    ui::UiBuilders::AddFade(view);
    view.Button = &AddButton(node, "hud/daily_login_button");
    view.baseView = &ui::UiBuilders::AddLook(node, "Calendar", "hud/daily_login_icon", {100, 100});
    view.hasRewardView =
        &ui::UiBuilders::AddLook(node, "CalendarReward", "hud/daily_login_icon_reward", {110, 110});
    view.hasRewardView->SetActive(false);
    AddStaticLabel(Node("Label", node, {0, -65}, {180, 50}), 32, "button", kTable);
    RectTransform& badge = AnchoredNode("Badge", node, {1, 1}, {0, 0}, {60, 60});
    AddImage(badge, "hud/badge", false);
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(Node("Count", badge, {0, 0}, {60, 60}), 34);
    view.notificationCounter = &counter;
    gameScreen.views.push_back(&view);
}

void BuildPopup(ui::PopupManager& manager) {
    RectTransform& root = UiFactory::CreateNode("DailyLoginPopup", &manager.transform());
    GameObject& obj = root.gameObject();
    obj.SetActive(false);
    UiFactory::Stretch(root);
    RectTransform& dimmer = UiFactory::CreateNode("Dimmer", &root);
    UiFactory::Stretch(dimmer);
    dimmer.gameObject().AddComponent<platform::Image>().SetColor({0, 0, 0, 0.6f});
    RectTransform& body = Node("Body", root, {0, 0}, {1000, 1400});
    AddImage(body, "popups/body", true);
    AddStaticLabel(Node("Title", body, {0, 610}, {800, 100}), 60, "title", kTable);
    auto& popup = obj.AddComponent<progression::DailyLoginPopup>();

    // Six days in two rows of three, and the last day wide beneath them.
    popup.commonViewsRoot = &Node("Days", body, {0, 220}, {960, 680});
    popup.RewardViewTemplate = [](platform::Transform& parent) {
        const int index = parent.childCount();
        const Vector2 position{-310 + 310.0f * static_cast<float>(index % 3),
                               170 - 340.0f * static_cast<float>(index / 3)};
        return BuildDay(parent, position, {290, 320});
    };
    popup.lastViewRoot = &Node("LastDay", body, {0, -290}, {900, 300});
    popup.LastRewardViewTemplate = [](platform::Transform& parent) {
        return BuildDay(parent, {0, 0}, {900, 300});
    };

    RectTransform& claim = Node("Claim", body, {0, -560}, {520, 140});
    popup.ClaimButton = &AddButton(claim, "popups/button_green");
    AddStaticLabel(Node("Label", claim, {0, 0}, {480, 110}), 52, "claim", kTable);
    popup.claimButtonRoot = &claim.gameObject();
    RectTransform& timer = Node("Timer", body, {0, -560}, {800, 140});
    AddStaticLabel(Node("Caption", timer, {0, 35}, {780, 60}), 38, "next_day_in", kTable);
    popup.timeToNextDayLabel = &AddText(Node("Time", timer, {0, -30}, {400, 70}), 52);
    popup.timerRoot = &timer.gameObject();
    timer.gameObject().SetActive(false);
    popup.closeButtons = {&AddButton(Node("Close", body, {450, 650}, {110, 110}), "popups/close")};

    ui::UiBuilders::AddPopupShowable(popup, body).closeButtonIcon =
        popup.closeButtons.front()->gameObject().GetComponent<platform::Image>();
    manager.popups.push_back(&popup);
}

void InstallScene(platform::ContainerBuilder& builder) {
    builder.RegisterFactory<progression::DailyLoginRewardsContainer>([](platform::IObjectResolver&) {
        // The settings asset lives for the process; the container only lends it.
        return std::shared_ptr<progression::DailyLoginRewardsContainer>(
            std::shared_ptr<progression::DailyLoginRewardsContainer>(),
            &progression::DailyLoginRewardsContainer::Instance());
    });
    builder.RegisterFactory<progression::IDailyLoginHousehold>([](platform::IObjectResolver& resolver) {
        return std::make_shared<DailyLoginHousehold>(resolver.TryResolve<people::AllPeopleDataContainer>());
    });
    builder.Register<progression::DailyLoginController>(platform::Lifetime::Singleton);
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        resolver.Resolve<progression::DailyLoginController>()->Initialize();
    });
}

}  // namespace DailyLoginInstaller

}  // namespace hw::game
