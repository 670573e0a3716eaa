/*
 * Drives the customise button from four sources: the trophy road's unlock, clothes being released,
 * a new day, and people joining or leaving the household. All of them end in RefreshBadge, which
 * recounts from scratch and does nothing until the feature is unlocked. A tap picks a person,
 * prepares the popup, hides most of the HUD and stops the free camera; a one-time close listener
 * undoes both and recounts. Listeners hold weak references, so a late event finds nothing instead
 * of a destroyed component.
 */
#include "hud/customization/PersonCustomizeButtonViewController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/feedback/UIButtonManager.h"
#include "core/hud/IHudVisibility.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "core/time/IDayClock.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

namespace hw::hud {

namespace {

constexpr auto kFeature = core::TrophyRoadUnlockFeatureType::PersonCustomize;

// True only if every link is there: the person, their model controller, a model and its cloth
// controller. A null person gives false.
bool HasPersonClothes(const people::Person* person) {
    const auto* models = person ? person->GetPersonController<people::PersonModelController>() : nullptr;
    return models && models->Model() && models->Model()->ClothController();
}

ui::GameScreen* Screen() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    return screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
}

}  // namespace

void PersonCustomizeButtonViewController::Construct(
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<people::AvailableClothContainer> available,
    std::shared_ptr<people::ClothNotificationController> seen,
    std::shared_ptr<people::PeopleCurrentClothContainer> worn, std::shared_ptr<core::IDayClock> dayClock,
    std::shared_ptr<core::UIButtonManager> buttons) {
    trophyRoad_ = std::move(trophyRoad);
    available_ = std::move(available);
    seen_ = std::move(seen);
    worn_ = std::move(worn);
    dayClock_ = std::move(dayClock);
    buttons_ = std::move(buttons);
}

void PersonCustomizeButtonViewController::WatchHousehold(people::HousePeopleContainer& household) {
    // Dropping the earlier household's listeners first lets this be called again for another
    // household without recounting twice per change.
    householdListeners_.Clear();
    platform::WeakRef<PersonCustomizeButtonViewController> self(this);
    auto recount = [self](people::Person*) {
        if (auto* controller = self.Get()) controller->RefreshBadge();
    };
    // The household is held weakly because it may be destroyed before this component; disposing
    // then skips the removal instead of touching a dead object.
    platform::WeakRef<people::HousePeopleContainer> watched(&household);
    const auto added = household.OnAddPersonToHouse().Add(recount);
    const auto removed = household.OnRemovePersonFromHouse().Add(recount);
    householdListeners_.Add(platform::Disposable([watched, added, removed] {
        if (people::HousePeopleContainer* people = watched.Get()) {
            people->OnAddPersonToHouse().Remove(added);
            people->OnRemovePersonFromHouse().Remove(removed);
        }
    }));
}

void PersonCustomizeButtonViewController::Start() {
    if (!view) return;
    platform::WeakRef<PersonCustomizeButtonViewController> self(this);
    if (view->Button) {
        view->Button->onClick().AddListener([self] {
            if (auto* controller = self.Get()) controller->OnClick();
        });
    }
    // The button starts locked, and this has to come before the subscription below: an unlock
    // reported while subscribing would otherwise be overwritten. Without a trophy road it simply
    // stays locked.
    view->SetUnlocked(false);
    // Clothes a collected trophy-road reward let go count as new from then on.
    if (available_) {
        unblockListener_ = available_->OnUnblockClothes().Add([self] {
            if (auto* controller = self.Get()) controller->RefreshBadge();
        });
    }
    // A new day may have grown someone into clothes of another group.
    if (dayClock_) {
        dayListener_ = dayClock_->OnRefresh().Add([self] {
            if (auto* controller = self.Get()) controller->RefreshBadge();
        });
    }
    if (!trophyRoad_) return;
    featureUnlock_ = trophyRoad_->WaitFeatureUnlockObservable(kFeature).Subscribe([self](bool unlocked) {
        PersonCustomizeButtonViewController* controller = self.Get();
        // Only a true value acts, so a reported false never locks the button again. The unlock
        // precedes the recount because a locked view shows 0 whatever count it is given.
        if (!controller || !unlocked || !controller->view) return;
        controller->view->SetUnlocked(true);
        controller->RefreshBadge();
    });
}

void PersonCustomizeButtonViewController::OnDestroy() {
    featureUnlock_.Dispose();
    // An id of 0 means that Start never subscribed, for instance because there was no view, so
    // there is nothing to remove.
    if (available_ && unblockListener_ != 0) available_->OnUnblockClothes().Remove(unblockListener_);
    if (dayClock_ && dayListener_ != 0) dayClock_->OnRefresh().Remove(dayListener_);
    householdListeners_.Clear();
    if (view && view->Button) view->Button->onClick().RemoveAllListeners();
}

int PersonCustomizeButtonViewController::CalculateNotificationsCount() const {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    if (!household || !worn_ || !seen_) return 0;
    // What matters is which genders have someone dressable, not how many people there are: two
    // women and a man raise both flags, and each gender is then counted once. Anyone whose gender
    // is not Female counts as male.
    bool female = false;
    bool male = false;
    for (int id : household->GetAllHousePeopleIds()) {
        people::Person* person = household->GetPerson(id);
        if (!person || person == household->RemovedPerson()) continue;
        const bool isFemale = worn_->GenderOf(id) == people::GenderType::Female;
        // Once a gender's flag is up, its other members are skipped. A member without a cloth
        // controller leaves the flag down, so a later one can still raise it.
        if (isFemale ? female : male) continue;
        if (HasPersonClothes(person)) (isFemale ? female : male) = true;
    }
    const people::ClothSettings& settings = people::ClothSettings::Instance();
    std::vector<const people::ClothGroupContainer*> groups;
    std::vector<std::string> names;
    int count = 0;
    // Several group types, or both genders, can lead to the same container, so visited containers
    // are remembered and skipped. Names are remembered across containers too: with new A and seen
    // B in the female group, and A and new C in the male one, A adds 1, B nothing, the second A
    // nothing and C 1, giving 2.
    const auto countGender = [&](people::GenderType gender) {
        for (people::GroupType type : settings.AllGroupTypes()) {
            const people::ClothGroupContainer* group = settings.GetGroupContainer(type, gender);
            if (!group || std::find(groups.begin(), groups.end(), group) != groups.end()) continue;
            for (const people::SlotData& slot : group->SlotsData) {
                if (std::find(names.begin(), names.end(), slot.clothName) != names.end()) continue;
                if (!seen_->HasClothNotification(slot)) continue;
                ++count;
                names.push_back(slot.clothName);
            }
            groups.push_back(group);
        }
    };
    if (female) countGender(people::GenderType::Female);
    if (male) countGender(people::GenderType::Male);
    return count;
}

void PersonCustomizeButtonViewController::RefreshBadge() {
    if (!view || !trophyRoad_ || !trophyRoad_->IsFeatureUnlocked(kFeature)) return;
    view->SetNotificationActivity(CalculateNotificationsCount());
}

void PersonCustomizeButtonViewController::OnClick() {
    if (buttons_) buttons_->OnClick(static_cast<platform::Transform*>(nullptr));
    ui::PopupManager* popups = ui::PopupManager::Instance();
    PersonCustomizationPopup* popup = popups ? popups->GetPopup<PersonCustomizationPopup>() : nullptr;
    if (!popup) return;
    // Checked before anything is prepared or hidden: with nobody to dress, the tap only shows a
    // tooltip on the button, and the HUD and camera stay as they were.
    if (PersonCustomizationPopup::GetCustomizePeopleCount() == 0) {
        ui::GameScreen* screen = Screen();
        if (ui::UIToolTipView* tooltip = screen ? screen->ToolTipView() : nullptr;
            tooltip && view && view->Button)
            tooltip->ShowToolTip(view->NoPeopleTooltipText, &view->Button->transform(), false,
                                 ui::UIToolTipView::DirectionType::Down, nullptr, 1, false);
        return;
    }
    // The selected person, else the first of the household: the popup starts its search there.
    int personId = -1;
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    life::SelectInteractivePersonController* selection = life::SelectInteractivePersonController::Instance();
    if (people::Person* active = selection ? selection->ActivePerson() : nullptr; active && household)
        personId = household->GetPersonId(*active);
    // Still -1 when nobody is selected or no id was found for them. An empty household leaves it
    // at -1.
    if (personId == -1 && household) {
        const std::vector<int> ids = household->GetAllHousePeopleIds();
        if (!ids.empty()) personId = ids.front();
    }
    popup->Setup(personId, false);
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoneyAndTickets();
    ui::CameraController::SetFreeCameraActive(false);
    platform::WeakRef<PersonCustomizeButtonViewController> self(this);
    platform::WeakRef<PersonCustomizationPopup> shown(popup);
    // The listener has to remove itself, but its id is known only once SubscribeOnClose has
    // returned. The shared holder is captured first and filled afterwards. Without the removal,
    // each opening would leave one more listener on the popup, and every close would run them all.
    auto closed = std::make_shared<ui::BaseView::EventId>();
    *closed = popup->SubscribeOnClose([self, shown, closed] {
        if (PersonCustomizationPopup* open = shown.Get()) open->UnsubscribeOnClose(*closed);
        ui::CameraController::SetFreeCameraActive(true);
        if (ui::GameScreen* screen = Screen()) screen->ShowViews();
        if (auto* controller = self.Get()) controller->RefreshBadge();
    });
    popups->ShowPopup(popup);
}

}  // namespace hw::hud
