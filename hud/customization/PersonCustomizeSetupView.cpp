#include "hud/customization/PersonCustomizeSetupView.h"

#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "core/time/TotalPlayTimeController.h"
#include "hud/customization/ColorView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/PersonClothController.h"
#include "people/clothes/WornClothes.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/household/PersonAgeInfo.h"
#include "people/household/PersonAgeInfoContainer.h"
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
void SetSkinOf(people::PersonModel* model, int skinIndex) {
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
    // The page owns the save button until its step is taken; the dressing step of an earlier person may
    // still listen on it.
    if (platform::Button* save = context_.SaveButton) {
        save->onClick().RemoveAllListeners();
        save->onClick().AddListener([this] { OnSaveClicked(); });
    }
    // Every creation needs the step to the next page, even when the last one hid it.
    if (context_.SaveSetupPersonView) context_.SaveSetupPersonView->SetActive(true);
    onSaveAction_ = std::move(onSave);
    const people::GenderType initGender = people::ClothSettings::Instance().InitGenderType;
    if (isInitialize_) {
        SetGender(initGender, personId, currentSkinIndex_);
        return;
    }
    if (nameInputField) nameInputField->SetCharacterLimit(people::PersonNameRules::kMaxNameLength);
    if (refreshNameButton)
        refreshNameButton->onClick().AddListener([this] {
            SetupRandomName();
            ClickFeedback(refreshNameButton, nullptr);
        });
    for (std::size_t i = 0; i < skinColorViews.size(); ++i)
        if (skinColorViews[i] && skinColorViews[i]->Button)
            skinColorViews[i]->Button->onClick().AddListener([this, i] {
                SetupSkinColor(static_cast<int>(i));
                ClickFeedback(skinColorViews[i]->Button, nullptr);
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
            if (skinColorViews.empty()) return;
            SetupSkinColor(platform::Random::Range(0, static_cast<int>(skinColorViews.size())));
        });
    currentSkinIndex_ = 0;
    isInitialize_ = true;
    SetGender(initGender, personId, 0);
}

void PersonCustomizeSetupView::SetGender(people::GenderType genderType, int personId, int skinColorIndex) {
    personId_ = personId;
    genderType_ = genderType;
    if (genderIcon)
        genderIcon->SetSprite(genderType == people::GenderType::Female ? femaleSprite : maleSprite);
    people::PeopleCurrentClothContainer* worn = people::WornClothes::Store();
    if (worn) worn->RemovePersonCloth(personId);
    // The adult look of the gender, in the preview.
    PersonCustomizePreviewView* preview = context_.PersonPreviewView;
    if (preview) {
        const people::PersonAgeInfo* adult =
            people::PersonAgeInfoContainer::Instance().GetAgeDataInfo(25, genderType);
        preview->Activate(adult ? adult->GetModelPrefab(0) : std::string(), genderType, personId);
    }
    WriteMainRecord(personId, genderType, skinColorIndex);
    if (people::Person* person = HousePerson(personId)) {
        // The person in the house shows what the player picks.
        if (auto* aging = person->GetPersonController<people::PersonAgingController>())
            aging->TryRefreshAgeModel();
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
            animation->SetupGender();
    }
    // The gender's starting clothes, each in its first colour, saved at once.
    people::PersonModel* model = preview ? preview->PersonModel() : nullptr;
    if (model && model->ClothController()) {
        const people::ClothSettings& settings = people::ClothSettings::Instance();
        for (const std::string& name : genderType == people::GenderType::Female
                                           ? settings.FemaleInitClothNames
                                           : settings.MaleInitClothNames) {
            people::BasePersonCloth* cloth = model->ClothController()->AddCloth(name);
            const people::SlotData* slot = cloth ? settings.FindSlotData(name, genderType) : nullptr;
            if (slot && !slot->colorizationOptions.empty()) cloth->Colorize(slot->colorizationOptions[0], 0);
        }
        if (worn) worn->SavePersonCloth(personId, *model);
    }
    SetSkin(skinColorIndex);
    MarkSkinButton(skinColorIndex, true);
    SetupRandomName();
}

void PersonCustomizeSetupView::SetupRandomName() {
    people::PeopleNamesContainer* names = people::PeopleNamesContainer::Instance();
    if (!names || !nameInputField) return;
    nameInputField->SetText(names->GetRandomName(genderType_) + " " + names->GetRandomSurname());
}

void PersonCustomizeSetupView::SetupSkinColor(int skinIndex) {
    if (skinIndex < 0 || skinIndex >= static_cast<int>(skinColorViews.size())) return;
    currentSkinIndex_ = skinIndex;
    MarkSkinButton(skinIndex, false);
    WriteMainRecord(personId_, genderType_, skinIndex);
    SetSkin(skinIndex);
}

void PersonCustomizeSetupView::SetSkin(int skinIndex) {
    SetSkinOf(ModelOf(HousePerson(personId_)), skinIndex);
    SetSkinOf(context_.PersonPreviewView ? context_.PersonPreviewView->PersonModel() : nullptr, skinIndex);
}

void PersonCustomizeSetupView::MarkSkinButton(int skinIndex, bool immediately) {
    ColorView* next = skinIndex >= 0 && skinIndex < static_cast<int>(skinColorViews.size())
                          ? skinColorViews[static_cast<std::size_t>(skinIndex)]
                          : nullptr;
    if (immediately) {
        for (ColorView* swatch : skinColorViews)
            if (swatch) swatch->SetActiveView(swatch == next, true);
    } else if (next != markedSkin_) {
        if (markedSkin_) markedSkin_->SetActiveView(false, false);
        if (next) next->SetActiveView(true, false);
    }
    markedSkin_ = next;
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
    if (context_.SaveButton) context_.SaveButton->onClick().RemoveAllListeners();
    ClickFeedback(context_.SaveButton, [this] {
        if (std::function<void()> onSave = std::exchange(onSaveAction_, nullptr)) onSave();
    });
}

void PersonCustomizeSetupView::OnDestroy() {
    if (context_.SaveButton && onSaveAction_) context_.SaveButton->onClick().RemoveAllListeners();
}

}  // namespace hw::hud
