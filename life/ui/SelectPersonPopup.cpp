/*
 * Shows the active person's records, stats and preview, with a row for each other member of the
 * household. Show calls SetupViews, which reads the active person and then lays out the rows;
 * pressing a row goes to SelectMember, which changes the active person and runs SetupViews again
 * while the popup stays open. idsToViews_ holds the rows in use in screen order, and the pool
 * holds the spare ones. Hide gives the rows back and forgets the selected person.
 */
#include "life/ui/SelectPersonPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "core/settings/EducationTypeToLocalizedName.h"
#include "core/settings/PetTypeToLocalizedName.h"
#include "core/settings/RelationshipToLocalizedName.h"
#include "events/popups/PersonStatView.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/ui/LiveBalanceViewsPool.h"
#include "life/ui/PersonLiveBalanceView.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonEducationData.h"
#include "people/records/PersonMainData.h"
#include "people/records/PersonRelationshipData.h"
#include "people/records/PersonStatsData.h"
#include "people/records/PersonWorkData.h"
#include "people/types/WorkNamesContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::life {

namespace {

// Both a missing name and an empty one become an empty text, so the callers need no check of their
// own.
std::string Localized(const std::optional<platform::LocalizedString>& name) {
    return name && !name->IsEmpty() ? name->GetLocalizedString() : std::string();
}

void SetLabel(platform::Text* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Gives -1 when nobody is active or there is no household, the same value selectedPersonId_ has
// while the popup is hidden.
int ActivePersonId() {
    const SelectInteractivePersonController* selection = SelectInteractivePersonController::Instance();
    const people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    people::Person* person = selection != nullptr ? selection->ActivePerson() : nullptr;
    return person != nullptr && household != nullptr ? household->GetPersonId(*person) : -1;
}

}  // namespace

void SelectPersonPopup::Construct(std::shared_ptr<people::AllPeopleDataContainer> allPeople,
                                  std::shared_ptr<people::PetsController> pets,
                                  std::shared_ptr<services::AnalyticsController> analytics,
                                  std::shared_ptr<core::UIButtonManager> buttons) {
    // Any of these may be null: the code checks each before use and leaves out what depends on it.
    allPeople_ = std::move(allPeople);
    pets_ = std::move(pets);
    analytics_ = std::move(analytics);
    buttons_ = std::move(buttons);
}

void SelectPersonPopup::Awake() {
    BasePopup::Awake();
    // Empties the list of spare rows before the first Show takes any.
    if (pool != nullptr) pool->Initialize();
    if (closeButton == nullptr) return;
    // The button is remembered apart from closeButton, so that OnDestroy removes the listener from
    // the very button it was added to, even if the field has changed since.
    listenedClose_ = closeButton;
    closeListener_ = closeButton->onClick().AddListener([this] {
        if (buttons_) buttons_->OnClick(*closeButton, nullptr, core::HapticTypes::Selection);
        Hide(false);
    });
}

void SelectPersonPopup::OnDestroy() {
    // The listener captures this, so it must not stay on the button once the popup is destroyed.
    if (listenedClose_ != nullptr) listenedClose_->onClick().RemoveListener(closeListener_);
    listenedClose_ = nullptr;
}

void SelectPersonPopup::Show(bool immediately, Callback callback) {
    BasePopup::Show(immediately, std::move(callback));
    // Undoes the lock that Hide puts on the button.
    if (closeButton != nullptr) closeButton->SetInteractable(true);
    isActive_ = true;
    SetupViews();
}

void SelectPersonPopup::Hide(bool immediately, Callback callback) {
    // SelectMember may have left the camera following a person, so closing returns it to free
    // movement.
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (ui::FreeCameraHandler* free = camera->FreeCameraHandler()) free->ActivateFreeCamera();
    BasePopup::Hide(immediately, std::move(callback));
    // The rows go back to the pool and the list is emptied together. A row left in both places
    // could be handed out twice; with the list empty, a second Hide returns nothing again.
    for (auto& [id, row] : idsToViews_)
        if (pool != nullptr) pool->AddToPool(row);
    idsToViews_.clear();
    // Takes no further presses until the next Show.
    if (closeButton != nullptr) closeButton->SetInteractable(false);
    isActive_ = false;
    selectedPersonId_ = -1;
}

// What was filled before a failure stays as it is.
void SelectPersonPopup::SetupViews() {
    // A failure is logged and ends the refresh before the member rows, which then stay as they
    // were.
    std::string error;
    if (!InitializeSelectedPersonData(error)) {
        platform::Log::Error("Error initializing selected person data: " + error);
        return;
    }
    InitializeOtherCharactersData();
}

std::string SelectPersonPopup::Formatted(const platform::LocalizedString& format,
                                         const std::string& value) const {
    // Argument 0 is hexColorValue and argument 1 the value, so the fallback shows the bare value:
    // an age of 34 gives "34".
    const std::string text = format.IsEmpty() ? std::string("{1}") : format.GetLocalizedString();
    return platform::Format(text, hexColorValue, value);
}

bool SelectPersonPopup::InitializeSelectedPersonData(std::string& error) {
    selectedPersonId_ = ActivePersonId();
    auto container = allPeople_ ? allPeople_->GetPersonDataContainer(selectedPersonId_) : nullptr;
    auto data = container ? container->AllPersonData() : nullptr;
    // Main data and stats are required. Relationship, work and education may be missing and count
    // as None below.
    if (!data || !data->personMainData || !data->personStatsData) {
        error = "no records of person " + std::to_string(selectedPersonId_);
        return false;
    }
    const people::PersonMainData& main = *data->personMainData;
    SetLabel(nameLabel, main.name);
    SetLabel(ageLabel, Formatted(ageLocalizedString, std::to_string(main.age)));
    const core::RelationshipType relationship = data->personRealtionshipData
                                                    ? data->personRealtionshipData->relationshipType
                                                    : core::RelationshipType::None;
    SetLabel(relationshipLabel,
             Formatted(relationshipLocalizedString,
                       Localized(core::RelationshipToLocalizedName::Instance().GetData(relationship))));
    const core::WorkType work = data->personWorkData ? data->personWorkData->workType : core::WorkType::None;
    const people::WorkNamesContainer* works = people::WorkNamesContainer::Instance();
    SetLabel(workLabel,
             Formatted(professionLocalizedString,
                       works != nullptr ? Localized(works->GetLocalizedWorkName(work)) : std::string()));
    const core::EducationType education =
        data->personEducationData ? data->personEducationData->educationType : core::EducationType::None;
    SetLabel(educationLabel,
             Formatted(educationLocalizedString,
                       Localized(core::EducationTypeToLocalizedName::Instance().GetData(education))));
    std::string petNames;
    // The list is asked for without a person, so the same pets appear whichever member is
    // selected.
    if (pets_) {
        for (core::PetType pet : pets_->PetTypes()) {
            // The separator goes before every name but the first non-empty one, so two pets read
            // as "first, second" with no comma at the end.
            if (!petNames.empty()) petNames += ", ";
            petNames += Localized(core::PetTypeToLocalizedName::Instance().GetData(pet));
        }
    }
    SetLabel(petLabel, Formatted(petsLocalizedString, petNames));

    const people::PersonStatsData& stats = *data->personStatsData;
    if (healthView != nullptr) healthView->Initialize(selectedPersonId_, stats.health, stats.health);
    if (intellectView != nullptr)
        intellectView->Initialize(selectedPersonId_, stats.intellect, stats.intellect);
    if (happinessView != nullptr)
        happinessView->Initialize(selectedPersonId_, stats.happiness, stats.happiness);
    if (personPreviewView != nullptr) {
        personPreviewView->Show();
        personPreviewView->Initialize(selectedPersonId_);
    }
    return true;
}

void SelectPersonPopup::InitializeOtherCharactersData() {
    // Collects everyone in the household except the selected person, whose id
    // InitializeSelectedPersonData has just set; that is why it has to run first.
    std::vector<int> ids;
    if (const people::HousePeopleContainer* household = people::HousePeopleContainer::Instance())
        for (int id : household->GetAllHousePeopleIds())
            if (id != selectedPersonId_) ids.push_back(id);
    // The rows on screen are set aside and dealt out again in order, so changing the selection
    // reuses them and the pool is asked only for what is lacking. With 2 rows kept and 3 ids, the
    // third row comes from the pool.
    std::vector<PersonLiveBalanceView*> kept;
    for (auto& [id, row] : idsToViews_) kept.push_back(row);
    idsToViews_.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        PersonLiveBalanceView* row = i < kept.size() ? kept[i]
                                     : pool != nullptr && viewsRoot != nullptr
                                         ? pool->GetOrCreateView(viewsRoot->transform())
                                         : nullptr;
        if (row == nullptr) continue;
        // The place follows from the index in ids, not from the row's history, so a reused row
        // moves to its new slot: index 2 sits two row heights below the top.
        if (auto* rect = row->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
        const int id = ids[i];
        // Appended in screen order, which EmulateViewClick and OtherFamilyMemberFingerPoint2 rely
        // on for the first and last row.
        idsToViews_.emplace_back(id, row);
        row->Setup(id);
        if (platform::Button* button = row->SelectPersonButton) {
            // A kept row has not been through the pool and still carries the listener for its
            // former person; without this, one press would select two people.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this, id, button] { SelectMember(id, button); });
        }
    }
    // Rows kept from the last showing that are not needed any more go back to the pool.
    for (std::size_t i = ids.size(); i < kept.size(); ++i)
        if (pool != nullptr) pool->AddToPool(kept[i]);
    if (noOtherCharactersObject != nullptr) noOtherCharactersObject->SetActive(ids.empty());
    // Three other members leave the shadow off, and a fourth turns it on.
    if (bottomShadowObject != nullptr) bottomShadowObject->SetActive(ids.size() > 3);
}

void SelectPersonPopup::SelectMember(int personId, platform::Button* rowButton) {
    if (buttons_ && rowButton != nullptr)
        buttons_->OnClick(*rowButton, nullptr, core::HapticTypes::Selection);
    if (analytics_) analytics_->RecordChangePerson("popup");
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    people::Person* person = household != nullptr ? household->GetPerson(personId) : nullptr;
    // The active person has to change before SetupViews, which reads it back through
    // ActivePersonId. With an unknown id, null is passed on, and the method stops before the
    // camera moves.
    if (SelectInteractivePersonController* selection = SelectInteractivePersonController::Instance())
        selection->SetPersonActive(person);
    SetupViews();
    if (person == nullptr) return;
    ui::CameraController* camera = ui::CameraController::Instance();
    if (ui::FollowCameraHandler* follow = camera != nullptr ? camera->FollowCameraHandler() : nullptr)
        follow->FollowTarget(person->transform().position() + platform::Vector3{0, 0, -2}, true,
                             kCameraSeconds);
}

void SelectPersonPopup::EmulateViewClick() {
    // Before the first Show, after Hide or in a house with no other members there is no row to
    // press.
    if (idsToViews_.empty()) return;
    // Invokes the first row's own button event, so it runs the same SelectMember path as a real
    // press.
    if (platform::Button* button = idsToViews_.front().second->SelectPersonButton) button->onClick().Invoke();
}

platform::Transform* SelectPersonPopup::OtherFamilyMemberFingerPoint2() const {
    // Points at the last row in use, or is null when there are none; the row can serve another
    // person after the next refresh, so ask again instead of keeping the pointer.
    return idsToViews_.empty() ? nullptr : &idsToViews_.back().second->transform();
}

}  // namespace hw::life
