/*
 * Keeps the HUD person button in step with the selected person. Setup finds the widget and
 * subscribes to selection, event activity, lost jobs and clothes changes; these lead either to
 * ShowActivePerson, which refreshes everything, or to RefreshPersonStats, which touches only the
 * labels. Each refresh asks ActivePersonId afresh and reads the saved data, so no copy of the
 * person is held here. A tap goes to OpenPopup, which hides the HUD until the person choice
 * closes. Dispose undoes what Setup and the later draws have subscribed.
 */
#include "hud/PersonDataButtonViewController.h"

#include <string>
#include <vector>

#include "core/events/IGraphActivity.h"
#include "core/feedback/UIButtonManager.h"
#include "hud/AdsSkipTicketsView.h"
#include "hud/PersonDataButtonView.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/ui/SelectPersonPopup.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonIconDrawController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "people/records/PersonStatsData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::hud {

namespace {

// Gives null as soon as one step is missing, so callers can pass the -1 of ActivePersonId straight
// in and make a single check.
std::shared_ptr<people::AllPersonData> SavedData(const people::AllPeopleDataContainer* people, int personId) {
    if (!people || personId < 0) return nullptr;
    auto container = people->GetPersonDataContainer(personId);
    return container ? container->AllPersonData() : nullptr;
}

}  // namespace

// The household, portrait drawer, popup manager and selection are kept as weak references: this
// presenter does not prolong their lives, and every use has to fetch and test them again.
PersonDataButtonViewController::PersonDataButtonViewController(
    std::shared_ptr<ui::ScreenManager> screenManager, std::shared_ptr<core::IGraphActivity> graphs,
    std::shared_ptr<work::WorkTasksController> workTasks,
    std::shared_ptr<people::PeopleCurrentClothContainer> clothes,
    std::shared_ptr<people::HousePeopleContainer> housePeople,
    std::shared_ptr<people::AllPeopleDataContainer> allPeople,
    std::shared_ptr<people::PersonIconDrawController> portraits,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<core::UIButtonManager> buttons,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<life::SelectInteractivePersonController> selection)
    : screenManager_(std::move(screenManager)),
      graphs_(std::move(graphs)),
      workTasks_(std::move(workTasks)),
      clothes_(std::move(clothes)),
      housePeople_(housePeople.get()),
      allPeople_(std::move(allPeople)),
      portraits_(portraits.get()),
      popupManager_(popupManager.get()),
      buttons_(std::move(buttons)),
      trophyRoad_(std::move(trophyRoad)),
      selection_(selection.get()) {
    instance_ = this;
    core::IPersonStatsVisual::Publish(this);
    people::IPersonDataButton::Publish(this);
}

// Dispose comes first because the listeners capture this as a raw pointer and must not outlive it.
// The static pointer is cleared only if it still names this object, since a later presenter may
// have replaced it already.
PersonDataButtonViewController::~PersonDataButtonViewController() {
    Dispose();
    core::IPersonStatsVisual::Withdraw(this);
    people::IPersonDataButton::Withdraw(this);
    if (instance_ == this) instance_ = nullptr;
}

void PersonDataButtonViewController::Setup() {
    // A second call after a successful one does nothing, which prevents double listeners. When the
    // widget is not found, bound_ stays false and Setup can be called again.
    if (bound_) return;
    ui::GameScreen* screen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    PersonDataButtonView* view = screen ? screen->GetView<PersonDataButtonView>() : nullptr;
    if (!view) return;  // a HUD without the widget
    bound_ = true;
    gameScreen_ = screen;
    view_ = view;
    // The person info popup lives with the persistent popups.
    if (selectPersonPopup == nullptr)
        if (ui::PopupManager* popups = popupManager_.Get())
            selectPersonPopup = popups->GetPopup<life::SelectPersonPopup>();
    if (view->Button) clickListener_ = view->Button->onClick().AddListener([this] { OpenPopup(); });
    // The selection event carries no person, so the handler looks up the active one itself.
    if (life::SelectInteractivePersonController* selection = selection_.Get())
        selectListener_ = selection->OnSelectPerson().Add([this] { ShowActivePerson(false); });
    // Covers a person who was selected before the listener above was added; with nobody selected
    // it returns without drawing.
    ShowActivePerson(false);
    // The portrait comes back on the next frame, once it is drawn.
    if (view->RawImage) {
        view->RawImage->gameObject().SetActive(false);
        platform::WeakRef<platform::RawImage> portrait(view->RawImage);
        platform::Observables::Timer(0, true)
            .Subscribe([portrait](platform::Unit) {
                if (platform::RawImage* image = portrait.Get()) image->gameObject().SetActive(true);
            })
            .AddTo(disposables_);
    }
    // An event may have changed ages and stats: the labels follow once it ends.
    if (graphs_)
        graphs_->IsGraphActive()
            .Subscribe([this](bool active) {
                if (!active) RefreshPersonStats();
            })
            .AddTo(disposables_);
    // A lost job and new clothes of the person shown: the labels, and the person again.
    if (workTasks_)
        loseJobListener_ = workTasks_->OnPersonLoseJob().Add([this](int personId) {
            // The event reports whoever lost a job, so other people's ids are ignored.
            if (personId == ActivePersonId()) RefreshPersonStats();
        });
    if (clothes_)
        clothesListener_ = clothes_->OnRefreshClothes().Add([this](int personId) {
            if (personId == ActivePersonId()) ShowActivePerson(false);
        });
}

void PersonDataButtonViewController::Dispose() {
    // The listener ids mean something only after a successful Setup, so removal depends on bound_.
    // Resetting the flag makes a repeated call skip this block, as happens when the destructor
    // follows an explicit Dispose.
    if (bound_) {
        if (PersonDataButtonView* view = view_.Get(); view && view->Button)
            view->Button->onClick().RemoveListener(clickListener_);
        if (life::SelectInteractivePersonController* selection = selection_.Get())
            selection->OnSelectPerson().Remove(selectListener_);
        if (workTasks_) workTasks_->OnPersonLoseJob().Remove(loseJobListener_);
        if (clothes_) clothes_->OnRefreshClothes().Remove(clothesListener_);
        bound_ = false;
    }
    // Outside the bound_ check, as ForceReDrawPerson can start portrait steps even when Setup
    // found no widget.
    disposables_.Clear();
    personSaves_.Dispose();
    portraitSteps_.Clear();
}

bool PersonDataButtonViewController::ShowsPerson(const people::Person& person) const {
    life::SelectInteractivePersonController* selection = selection_.Get();
    // Compares the object's address, not the person id, so an equal record held in another object
    // does not match.
    return selection && selection->ActivePerson() == &person;
}

int PersonDataButtonViewController::ActivePersonId() const {
    life::SelectInteractivePersonController* selection = selection_.Get();
    people::Person* person = selection ? selection->ActivePerson() : nullptr;
    people::HousePeopleContainer* housePeople = housePeople_.Get();
    // -1 stands for nobody selected or no household; callers test for a negative id.
    if (!person || !housePeople) return -1;
    return housePeople->GetPersonId(*person);
}

void PersonDataButtonViewController::ShowActivePerson(bool forceRedraw) {
    const int personId = ActivePersonId();
    // With nobody selected the widget keeps what it showed last, including the save subscription
    // of that person.
    if (personId < 0) return;
    RefreshHappiness();
    // Dropped before the new subscription, so at most one person's saves are followed, even if the
    // new person has no data container.
    personSaves_.Dispose();
    if (allPeople_) {
        if (auto container = allPeople_->GetPersonDataContainer(personId)) {
            personSaves_ = container->OnSave().Subscribe([this](int savedId) {
                // Checked again when the save arrives, because the selection may have moved on
                // without this subscription being replaced yet.
                if (savedId == ActivePersonId()) RefreshHappiness();
            });
        }
    }
    DrawPortrait(personId, forceRedraw);
    RefreshPersonStats();
}

void PersonDataButtonViewController::DrawPortrait(int personId, bool forceRedraw) {
    // Cancels the steps of an earlier draw. If A is drawn and B is chosen before the next frame,
    // A's pending steps would otherwise still run, and A's stop could end the camera work begun
    // for B.
    portraitSteps_.Clear();
    people::PersonIconDrawController* portraits = portraits_.Get();
    if (!portraits) return;
    portraits->DrawPerson(personId, forceRedraw);
    // The camera's picture goes into the image on the next frame; the frame after, the camera stops.
    platform::WeakRef<people::PersonIconDrawController> drawn(portraits);
    platform::WeakRef<PersonDataButtonView> shown(view_.Get());
    platform::Observables::Timer(0, true)
        .Subscribe([this, drawn, shown](platform::Unit) {
            people::PersonIconDrawController* camera = drawn.Get();
            PersonDataButtonView* view = shown.Get();
            if (camera && view && view->RawImage)
                if (auto texture = camera->GetTextureFromCamera(kPreviewSize))
                    view->RawImage->SetTexture(texture->name);
            // Started inside the first timer so that the stop is always a step behind the picture.
            // It is scheduled even when no texture was set, so the drawing does not go on for want
            // of a view or an image.
            platform::Observables::Timer(0, true)
                .Subscribe([drawn](platform::Unit) {
                    if (people::PersonIconDrawController* stopped = drawn.Get()) stopped->StopDraw();
                })
                .AddTo(portraitSteps_);
        })
        .AddTo(portraitSteps_);
}

void PersonDataButtonViewController::RefreshHappiness() {
    PersonDataButtonView* view = view_.Get();
    auto data = SavedData(allPeople_.get(), ActivePersonId());
    // Missing data leaves the bar at its former value instead of showing zero.
    if (!view || !data || !data->personStatsData) return;
    view->SetHappiness(data->personStatsData->happiness);
}

void PersonDataButtonViewController::RefreshPersonStats() {
    PersonDataButtonView* view = view_.Get();
    const int personId = ActivePersonId();
    people::HousePeopleContainer* housePeople = housePeople_.Get();
    // A selected person who is not in the house leaves the labels unchanged.
    if (!view || personId < 0 || !housePeople || !housePeople->IsPersonInHouse(personId)) return;
    auto data = SavedData(allPeople_.get(), personId);
    if (!data || !data->personMainData) return;
    const std::string& name = data->personMainData->name;
    // Cuts at the first space: "Anna Maria" gives "Anna". Without a space find returns npos, and
    // substr then takes the whole name.
    if (view->PersonNameLabel) view->PersonNameLabel->SetText(name.substr(0, name.find(' ')));
    if (view->personAgeLabel) view->personAgeLabel->SetText(std::to_string(data->personMainData->age));
}

void PersonDataButtonViewController::AddStatVisual(core::StatType statType, int addStats,
                                                   platform::Vector3 fromUiPoint) {
    // The point is already in UI coordinates, so false skips the projection through the scene
    // camera.
    FlyStatIntoPersonButton(statType, addStats, fromUiPoint, false);
}

void PersonDataButtonViewController::OpenPopup(std::function<void()> showCallback) {
    // Comes before the checks, so a tap gives its feedback even when nothing opens.
    if (buttons_) buttons_->OnClick(static_cast<platform::Transform*>(nullptr));
    ui::PopupManager* popups = popupManager_.Get();
    // An open popup blocks this one, so the HUD is not hidden a second time under it. In every
    // early return showCallback is dropped without being called.
    if (ActivePersonId() < 0 || !popups || popups->CurrentPopup()) return;
    ui::BasePopup* popup = selectPersonPopup;
    ui::GameScreen* screen = gameScreen_.Get();
    if (!popup || !screen) return;
    // Views listed here stay visible over the hidden HUD: the skip tickets once their feature is
    // unlocked, otherwise none.
    std::vector<ui::ViewType> keep;
    if (trophyRoad_ && trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::AdsSkipTickets))
        keep.push_back(ui::ViewTypeOf<AdsSkipTicketsView>());
    screen->HideViews(keep, false);
    popups->ShowPopup(popup, std::move(showCallback));
    platform::WeakRef<ui::GameScreen> shownScreen(screen);
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    platform::WeakRef<ui::BasePopup> opened(popup);
    *closeId = popup->SubscribeOnClose([shownScreen, opened, closeId] {
        // The popup is reused for later openings, so the handler removes itself; otherwise each
        // opening would add one more ShowViews call per close.
        if (ui::BasePopup* closed = opened.Get()) closed->UnsubscribeOnClose(*closeId);
        if (ui::GameScreen* hud = shownScreen.Get()) hud->ShowViews(false);
    });
}

}  // namespace hw::hud
