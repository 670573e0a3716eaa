#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"

namespace hw::core {
class IDayClock;
class UIButtonManager;
}  // namespace hw::core
namespace hw::people {
class PeopleCurrentClothContainer;
class AvailableClothContainer;
class ClothNotificationController;
class HousePeopleContainer;
class Person;
}  // namespace hw::people
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::hud {

class PersonCustomizeButtonView;

// Opens the customisation popup for the selected person, or for the first member of the household when
// none is selected, once the trophy road has opened customisation; keeps the button's new-clothes badge.
class PersonCustomizeButtonViewController : public platform::Component {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController, people::AvailableClothContainer,
                                  people::ClothNotificationController, people::PeopleCurrentClothContainer,
                                  core::IDayClock, core::UIButtonManager>;

    // Authored.
    PersonCustomizeButtonView* view = nullptr;

    void Construct(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                   std::shared_ptr<people::AvailableClothContainer> available,
                   std::shared_ptr<people::ClothNotificationController> seen,
                   std::shared_ptr<people::PeopleCurrentClothContainer> worn,
                   std::shared_ptr<core::IDayClock> dayClock, std::shared_ptr<core::UIButtonManager> buttons);
    // The house scene's household: people who join or leave it change the badge.
    void WatchHousehold(people::HousePeopleContainer& household);

    void OnClick();
    // The badge: new items of the groups the household's genders wear, each name once.
    int CalculateNotificationsCount() const;
    void RefreshBadge();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<people::AvailableClothContainer> available_;
    std::shared_ptr<people::ClothNotificationController> seen_;
    std::shared_ptr<people::PeopleCurrentClothContainer> worn_;
    std::shared_ptr<core::IDayClock> dayClock_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    platform::Subscription featureUnlock_;
    platform::EngineEvent<>::Id unblockListener_ = 0;
    platform::EngineEvent<>::Id dayListener_ = 0;
    platform::CompositeDisposable householdListeners_;
};

}  // namespace hw::hud
