/*
 * Sets up a new person's gender, skin and name, and keeps the preview, the person in the house and
 * the main record in step. Initialize wires the controls on its first run and on later runs only
 * resets the person and the save step. SetGender rebuilds everything that depends on the gender,
 * while skin picks arrive from a swatch, the random button or the strip's scrolling. Each pick
 * updates the mark, currentSkinIndex_ and the record together, though the models may follow only
 * after a glide. A save press ends in the callback given to Initialize.
 */
#include "hud/customization/PersonCustomizeSetupView.h"

#include <cmath>
#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "core/time/TotalPlayTimeController.h"
#include "hud/customization/ColorView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "hud/customization/SwatchScroll.h"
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
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::hud {

namespace {

people::Person* HousePerson(int personId) {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    return household ? household->GetPerson(personId) : nullptr;
}

// Passes a missing person or controller on as null, which SetSkinOf accepts, so callers can chain
// the calls unchecked.
people::PersonModel* ModelOf(people::Person* person) {
    auto* models = person ? person->GetPersonController<people::PersonModelController>() : nullptr;
    return models ? models->Model() : nullptr;
}

// Writes the fields into the person's main record in memory; the event stores the record.
void WriteMainRecord(int personId, people::GenderType genderType, int skinIndex) {
    // The id is checked before its container is asked for. If any link in the chain is missing,
    // the write is dropped silently.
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
        // With feedback present the callback is handed over and runs when OnClick decides, perhaps
        // after this function returns; otherwise it runs right here.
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
    // Replaces a callback that was never used, so only the latest caller is told of the save.
    onSaveAction_ = std::move(onSave);
    const people::GenderType initGender = people::ClothSettings::Instance().InitGenderType;
    // The listeners below are still attached from the first run, and adding them again would make
    // each press act twice. The skin carries over: if the last person ended on swatch 4, the next
    // one starts with 4, while a first run starts with 0.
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
            skinColorViews[i]->Button->onClick().AddListener(
                [this, i] { SetupSkinColor(static_cast<int>(i), true, false); });
    if (genderToggleButton)
        genderToggleButton->onClick().AddListener([this] {
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnSwitch();
            SetGender(genderType_ == people::GenderType::Female ? people::GenderType::Male
                                                                : people::GenderType::Female,
                      personId_, currentSkinIndex_);
        });
    if (randomSetClothButton)
        randomSetClothButton->onClick().AddListener([this] {
            // Despite its name the button draws a skin, not clothes. With no swatches there is no
            // index to draw.
            if (skinColorViews.empty()) return;
            // The drawn skin is put on at once while the strip is still gliding to it; a tapped
            // swatch waits for the glide.
            SetupSkinColor(platform::Random::Range(0, static_cast<int>(skinColorViews.size())), true, true);
        });
    currentSkinIndex_ = 0;
    SetGender(initGender, personId, 0);
    if (skinColorsScrollRect) {
        // The strip opens on its middle tones once it is laid out.
        platform::WeakRef<platform::ScrollRect> strip(skinColorsScrollRect);
        // Targeted at this page so that OnDestroy can cancel it. It waits 0.5 seconds, then puts
        // the strip at 0.45 of its width, a little before the middle.
        platform::TweenManager::DelayedCall(
            kStartScrollDelay,
            [strip] {
                if (platform::ScrollRect* scroll = strip.Get())
                    scroll->SetHorizontalNormalizedPosition(kStartScrollPosition);
            },
            true)
            ->SetTarget(this);
    }
    isInitialize_ = true;
    if (skinColorsScrollRect) {
        // Taken as the starting point, so that the first change is measured from where the strip
        // really stands and not from 0.
        if (platform::RectTransform* content = skinColorsScrollRect->content())
            lastHorizontalScrollPosition_ = content->anchoredPosition().x;
        skinColorsScrollRect->onValueChanged().AddListener(
            [this](platform::Vector2) { ScrollValueChanged(); });
    }
}

// Starts the person over in the given gender. The order matters: the model is built first, then
// dressed and saved, then coloured, because each step works on the result of the one before.
void PersonCustomizeSetupView::SetGender(people::GenderType genderType, int personId, int skinColorIndex) {
    // Stored first, because SetSkin finds the house person by personId_ and SetupRandomName draws
    // by genderType_.
    personId_ = personId;
    genderType_ = genderType;
    if (genderIcon)
        genderIcon->SetSprite(genderType == people::GenderType::Female ? femaleSprite : maleSprite);
    people::PeopleCurrentClothContainer* worn = people::WornClothes::Store();
    // Drops the outfit stored under this id so that nothing of the previous gender remains. If no
    // preview model comes up below, the person is left without a stored outfit.
    if (worn) worn->RemovePersonCloth(personId);
    // The adult look of the gender, in the preview.
    PersonCustomizePreviewView* preview = context_.PersonPreviewView;
    if (preview) {
        const people::PersonAgeInfo* adult =
            people::PersonAgeInfoContainer::Instance().GetAgeDataInfo(25, genderType);
        preview->Activate(adult ? adult->GetModelPrefab(0) : std::string(), genderType, personId);
    }
    // Written before the house person is refreshed: neither of the two refresh calls below is
    // passed the gender.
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
            // A piece without slot data or colour options is still worn, just left uncoloured.
            if (slot && !slot->colorizationOptions.empty()) cloth->Colorize(slot->colorizationOptions[0], 0);
        }
        // One save after the loop, when all pieces are on the model, so the store gets the
        // complete outfit.
        if (worn) worn->SavePersonCloth(personId, *model);
    }
    // Comes after dressing because SetSkinOf also colours the skin that belongs to the clothes.
    SetSkin(skinColorIndex);
    MarkSkinButtonAtOnce(skinColorIndex);
    // Each gender switch draws a new name, replacing even one the player has typed.
    SetupRandomName();
}

// The first name depends on the gender, the surname does not. Without the names container the
// field keeps its text.
void PersonCustomizeSetupView::SetupRandomName() {
    people::PeopleNamesContainer* names = people::PeopleNamesContainer::Instance();
    if (!names || !nameInputField) return;
    nameInputField->SetText(names->GetRandomName(genderType_) + " " + names->GetRandomSurname());
}

namespace {
// A swatch whose transform is not a RectTransform counts as standing at 0.
float AnchoredX(const ColorView& swatch) {
    auto* rect = dynamic_cast<const platform::RectTransform*>(&swatch.transform());
    return rect ? rect->anchoredPosition().x : 0.0f;
}
}  // namespace

void PersonCustomizeSetupView::SetupSkinColor(int skinIndex, bool scrollToSkinColor, bool instantSet) {
    // Refuses an index outside the swatches or one with an empty entry before anything changes, so
    // the previous choice stays whole.
    if (skinIndex < 0 || skinIndex >= static_cast<int>(skinColorViews.size())) return;
    ColorView* next = skinColorViews[static_cast<std::size_t>(skinIndex)];
    if (!next) return;
    float previousX = 0;
    if (markedSkin_) {
        markedSkin_->SetActiveView(false, false);
        // Read before markedSkin_ moves on, since the glide's target is worked out from both the
        // old and the new swatch. With no swatch marked yet it stays 0.
        previousX = AnchoredX(*markedSkin_);
    }
    markedSkin_ = next;
    next->SetActiveView(true, false);
    currentSkinIndex_ = skinIndex;
    // The index and the record change at once even if the models wait for the glide, so
    // SkinIndex() is already right when the player saves in the meantime.
    WriteMainRecord(personId_, genderType_, skinIndex);
    if (instantSet) {
        SetSkin(skinIndex);
    } else if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) {
        feedback->OnClick();
    }
    // Ends an earlier glide that would pull the same content towards another swatch. The separate
    // tag spares the delayed opening scroll, which is targeted at this.
    platform::TweenManager::KillAll(&glideTag_);
    platform::RectTransform* content = skinColorsScrollRect ? skinColorsScrollRect->content() : nullptr;
    platform::RectTransform* viewport = skinColorsScrollRect ? skinColorsScrollRect->viewport() : nullptr;
    if (scrollToSkinColor && content && viewport) {
        // The glide moves the content past other swatches; without the flag ScrollValueChanged
        // would choose each of them on the way.
        ignoreScrollValueChanged_ = true;
        platform::WeakRef<PersonCustomizeSetupView> self(this);
        SwatchScroll::Glide(
            *content, 0, SwatchScroll::SkinGlideTarget(previousX, AnchoredX(*next), viewport->rect().width),
            &glideTag_,
            [self, skinIndex, instantSet] {
                PersonCustomizeSetupView* view = self.Get();
                // With instantSet the skin is already on, so only a tapped swatch is applied here.
                if (view && !instantSet) view->SetSkin(skinIndex);
            },
            [self] {
                if (PersonCustomizeSetupView* view = self.Get()) view->ignoreScrollValueChanged_ = false;
            });
    } else if (!instantSet) {
        // No glide runs, so the skin goes on now. A tap with a strip applies it from the glide's
        // callback, a random pick applies it above, and a tap without a strip ends here.
        SetSkin(skinIndex);
    }
    if (context_.PersonPreviewView) context_.PersonPreviewView->PlayLookAnimation();
}

// The swatch follows the strip: the one nearest the middle is marked, recorded and put on at once,
// with no glide, as the strip is already there.
void PersonCustomizeSetupView::ScrollValueChanged() {
    platform::RectTransform* content = skinColorsScrollRect ? skinColorsScrollRect->content() : nullptr;
    platform::RectTransform* viewport = skinColorsScrollRect ? skinColorsScrollRect->viewport() : nullptr;
    if (!content || !viewport) return;
    const float contentX = content->anchoredPosition().x;
    if (ignoreScrollValueChanged_ || skinColorViews.empty()) {
        // The position is tracked during a glide too, so the first drag afterwards is measured
        // from where the glide left the strip.
        lastHorizontalScrollPosition_ = contentX;
        return;
    }
    // The stored position is not moved by a change that is too small, so a slow drag adds up over
    // several events until it passes the threshold.
    if (std::fabs(contentX - lastHorizontalScrollPosition_) < SwatchScroll::kMinScrollChange) return;
    lastHorizontalScrollPosition_ = contentX;
    std::vector<float> anchoredX;
    anchoredX.reserve(skinColorViews.size());
    // An empty entry still takes a place, at 0, so that positions in this list stay equal to skin
    // indices. If it turns out nearest, the check below drops it.
    for (const ColorView* swatch : skinColorViews) anchoredX.push_back(swatch ? AnchoredX(*swatch) : 0.0f);
    const int nearest = SwatchScroll::NearestSkinSwatch(anchoredX, contentX, viewport->rect().width);
    ColorView* swatch = nearest < 0 ? nullptr : skinColorViews[static_cast<std::size_t>(nearest)];
    // Many scroll events fall on the same swatch; stopping here avoids repeated feedback, record
    // writes and recolouring.
    if (!swatch || swatch == markedSkin_) return;
    if (markedSkin_) markedSkin_->SetActiveView(false, false);
    markedSkin_ = swatch;
    swatch->SetActiveView(true, false);
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnSelect();
    currentSkinIndex_ = nearest;
    WriteMainRecord(personId_, genderType_, nearest);
    SetSkin(nearest);
}

void PersonCustomizeSetupView::SetSkin(int skinIndex) {
    SetSkinOf(ModelOf(HousePerson(personId_)), skinIndex);
    SetSkinOf(context_.PersonPreviewView ? context_.PersonPreviewView->PersonModel() : nullptr, skinIndex);
}

// Changes the marks only, neither the record nor the models. Going through every swatch also
// clears stale marks: index 2 of 5 lights the third and clears the other four, and an index out of
// range clears all and leaves no marked swatch.
void PersonCustomizeSetupView::MarkSkinButtonAtOnce(int skinIndex) {
    ColorView* next = skinIndex >= 0 && skinIndex < static_cast<int>(skinColorViews.size())
                          ? skinColorViews[static_cast<std::size_t>(skinIndex)]
                          : nullptr;
    for (ColorView* swatch : skinColorViews)
        if (swatch) swatch->SetActiveView(swatch == next, true);
    markedSkin_ = next;
}

void PersonCustomizeSetupView::Show(bool immediately, Callback callback) {
    ui::BaseView::Show(immediately, std::move(callback));
    if (context_.PersonPreviewView) context_.PersonPreviewView->SetZoom(false, false, false);
}

void PersonCustomizeSetupView::Hide(bool immediately, Callback callback) {
    ui::BaseView::Hide(immediately, std::move(callback));
    if (context_.PersonPreviewView) context_.PersonPreviewView->SetZoom(false, false, false);
}

std::string PersonCustomizeSetupView::GetPersonName() {
    // The drawn name is put into the field and read back from there, so the player sees the same
    // name that is returned.
    if (nameInputField && nameInputField->text().empty()) SetupRandomName();
    // The length is limited here as well, whatever way the text got into the field; without a
    // field the limit is applied to an empty name.
    return people::PersonNameRules::Limit(nameInputField ? nameInputField->text() : std::string());
}

void PersonCustomizeSetupView::OnSaveClicked() {
    // A press the running click animation swallows must not use up the page's one pass.
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    // Must come before the listeners are removed: if the press were dropped after that, the button
    // would stay dead and the page could not be left.
    if (feedback && feedback->IsClickAnimating()) return;
    if (nameInputField && nameInputField->text().empty()) SetupRandomName();
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordTutorial("person_creation_next_click", "completed",
                                  core::TotalPlayTimeController::Current());
    // One press passes once: the next creation listens again.
    if (context_.SaveButton) context_.SaveButton->onClick().RemoveAllListeners();
    ClickFeedback(context_.SaveButton, [this] {
        // The callback is taken out before it runs. It therefore runs once at most, and if it
        // calls Initialize for another person, the new callback is not wiped afterwards.
        if (std::function<void()> onSave = std::exchange(onSaveAction_, nullptr)) onSave();
    });
}

void PersonCustomizeSetupView::OnDestroy() {
    // Cancels the opening scroll still waiting on its delay; the glide has its own tag and needs
    // the second call.
    platform::TweenManager::KillAll(this);
    platform::TweenManager::KillAll(&glideTag_);
    // The page's listener holds a plain pointer to it and must not outlive it. A callback still
    // waiting means the button is still this page's; once the step is taken, the dressing page may
    // be listening there and its listener has to stay.
    if (context_.SaveButton && onSaveAction_) context_.SaveButton->onClick().RemoveAllListeners();
}

}  // namespace hw::hud
