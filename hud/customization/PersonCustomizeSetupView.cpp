#include "hud/customization/PersonCustomizeSetupView.h"

#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "core/time/TotalPlayTimeController.h"
#include "people/clothes/PersonClothController.h"
#include "people/clothes/WornClothes.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/household/PersonNameRules.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonSkinController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::hud {

namespace {

people::Person* HousePerson(int personId) {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    return household ? household->GetPerson(personId) : nullptr;
}

people::PersonModel* ModelOf(people::Person* person) {
    auto* models = person ? person->GetPersonController<people::PersonModelController>() : nullptr;
    return models ? models->Model() : nullptr;
}

// Writes the fields into the person's main record in memory; the event stores the record.
void WriteMainRecord(int personId, people::GenderType genderType, int skinIndex) {
    people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    auto records = store && store->HasPersonId(personId) ? store->GetPersonDataContainer(personId) : nullptr;
    auto data = records ? records->AllPersonData() : nullptr;
    if (!data || !data->personMainData) return;
    data->personMainData->genderType = genderType;
    data->personMainData->skinIndex = skinIndex;
}

// Both skins a model may carry: its own and the one its clothes colour.
void SetSkinOfHousePerson(int personId, int skinIndex) {
    people::PersonModel* model = ModelOf(HousePerson(personId));
    if (!model) return;
    people::PersonClothController* clothes = model->ClothController();
    for (people::PersonSkinController* skin :
         {model->SkinController(), clothes ? clothes->SkinController() : nullptr})
        if (skin) skin->SetSkinColor(skinIndex);
}

void ClickFeedback(platform::Button* button, std::function<void()> callback) {
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    if (feedback && button) {
        feedback->OnClick(*button, std::move(callback));
    } else if (callback) {
        callback();
    }
}

}  // namespace

void PersonCustomizeSetupView::Initialize(int personId, std::function<void()> onSave) {
    if (saveButton && !saveListening_) {
        saveButton->onClick().AddListener([this] { OnSaveClicked(); });
        saveListening_ = true;
    }
    // Every creation needs the step to the next page, even when the last one hid it.
    if (saveSetupPersonView) saveSetupPersonView->SetActive(true);
    onSaveAction_ = std::move(onSave);
    if (isInitialize_) {
        SetGender(initGenderType, personId, currentSkinIndex_);
        return;
    }
    if (nameInputField) nameInputField->SetCharacterLimit(people::PersonNameRules::kMaxNameLength);
    if (refreshNameButton)
        refreshNameButton->onClick().AddListener([this] {
            SetupRandomName();
            ClickFeedback(refreshNameButton, nullptr);
        });
    for (std::size_t i = 0; i < skinButtons.size(); ++i)
        if (skinButtons[i])
            skinButtons[i]->onClick().AddListener([this, i] {
                SetupSkinColor(static_cast<int>(i));
                ClickFeedback(skinButtons[i], nullptr);
            });
    if (genderToggleButton)
        genderToggleButton->onClick().AddListener([this] {
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnSwitch();
            SetGender(genderType_ == people::GenderType::Female ? people::GenderType::Male
                                                                : people::GenderType::Female,
                      personId_, currentSkinIndex_);
        });
    if (randomSetClothButton)
        randomSetClothButton->onClick().AddListener([this] {
            if (skinButtons.empty()) return;
            SetupSkinColor(platform::Random::Range(0, static_cast<int>(skinButtons.size())));
        });
    currentSkinIndex_ = 0;
    isInitialize_ = true;
    SetGender(initGenderType, personId, 0);
}

void PersonCustomizeSetupView::SetGender(people::GenderType genderType, int personId, int skinColorIndex) {
    personId_ = personId;
    genderType_ = genderType;
    if (genderIcon)
        genderIcon->SetSprite(genderType == people::GenderType::Female ? femaleSprite : maleSprite);
    WriteMainRecord(personId, genderType, skinColorIndex);
    people::Person* person = HousePerson(personId);
    if (person) {
        // The person in the house shows what the player picks.
        if (auto* aging = person->GetPersonController<people::PersonAgingController>())
            aging->TryRefreshAgeModel();
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
            animation->SetupGender();
    }
    // The outfit draw also draws a skin colour: the one chosen here is put back over it.
    if (people::PersonModel* model = ModelOf(person))
        people::WornClothes::DressInRandomOutfitAndSave(personId, *model, genderType);
    SetSkinOfHousePerson(personId, skinColorIndex);
    MarkSkinButton(skinColorIndex);
    SetupRandomName();
}

void PersonCustomizeSetupView::SetupRandomName() {
    people::PeopleNamesContainer* names = people::PeopleNamesContainer::Instance();
    if (!names || !nameInputField) return;
    nameInputField->SetText(names->GetRandomName(genderType_) + " " + names->GetRandomSurname());
}

void PersonCustomizeSetupView::SetupSkinColor(int skinIndex) {
    if (skinIndex < 0 || skinIndex >= static_cast<int>(skinButtons.size())) return;
    currentSkinIndex_ = skinIndex;
    MarkSkinButton(skinIndex);
    WriteMainRecord(personId_, genderType_, skinIndex);
    SetSkinOfHousePerson(personId_, skinIndex);
}

void PersonCustomizeSetupView::MarkSkinButton(int skinIndex) {
    for (std::size_t i = 0; i < skinMarks.size(); ++i)
        if (skinMarks[i]) skinMarks[i]->SetActive(static_cast<int>(i) == skinIndex);
}

std::string PersonCustomizeSetupView::GetPersonName() {
    if (nameInputField && nameInputField->text().empty()) SetupRandomName();
    return people::PersonNameRules::Limit(nameInputField ? nameInputField->text() : std::string());
}

void PersonCustomizeSetupView::OnSaveClicked() {
    // A press the running click animation swallows must not use up the page's one pass.
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    if (feedback && feedback->IsClickAnimating()) return;
    if (nameInputField && nameInputField->text().empty()) SetupRandomName();
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordTutorial("person_creation_next_click", "completed",
                                  core::TotalPlayTimeController::Current());
    // One press passes once: the next creation listens again.
    if (saveButton) saveButton->onClick().RemoveAllListeners();
    saveListening_ = false;
    ClickFeedback(saveButton, [this] {
        if (std::function<void()> onSave = std::exchange(onSaveAction_, nullptr)) onSave();
    });
}

void PersonCustomizeSetupView::OnDestroy() {
    if (saveButton && saveListening_) saveButton->onClick().RemoveAllListeners();
}

}  // namespace hw::hud
