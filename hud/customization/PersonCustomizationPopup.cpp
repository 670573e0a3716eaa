/*
 * Drives one popup in two modes: setting up a new person, or dressing and shopping for the people
 * already in the household. Open starts the first mode and keeps a callback that receives the
 * chosen name; Setup picks the mode, and both end in SetPersonCustomizationView, which shows one
 * page at a time. The pages share a single preview, whose person id tells the switcher, counter
 * and random outfit whom they act on. Construct has to run before the first Setup, because the
 * pages are wired up once with the services held at that moment. Hiding or destroying the popup
 * answers a waiting set-up.
 */
#include "hud/customization/PersonCustomizationPopup.h"

#include <algorithm>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "hud/customization/ClothSlotViewMicroPool.h"
#include "hud/customization/CustomizationTabSelectionView.h"
#include "hud/customization/PersonCustomizeBuyClothView.h"
#include "hud/customization/PersonCustomizeInventoryClothView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "hud/customization/PersonCustomizeSelectSlotView.h"
#include "hud/customization/PersonCustomizeSetupView.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/goals/SequenceGoalsController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

namespace {

constexpr const char* kClothesTable = "ClothesTable";

// Gives null as soon as one link is missing: no household, no such person, or a person without a
// model controller. Callers test only the final result.
people::PersonModelController* ModelsOf(int personId) {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    people::Person* person = household ? household->GetPerson(personId) : nullptr;
    return person ? person->GetPersonController<people::PersonModelController>() : nullptr;
}

// A person can be customised when their model wears clothes.
bool CanCustomize(int personId) {
    people::PersonModelController* models = ModelsOf(personId);
    return models && models->Model() && models->Model()->ClothController();
}

// Wires a tap to an action through a weak reference, so a tap that arrives after the popup is gone
// does nothing. The action is a plain function pointer, which means the lambdas passed in cannot
// capture and must reach the popup through their parameter. A missing button is skipped, so a
// layout may leave some out.
void Listen(platform::Button* button, PersonCustomizationPopup* popup,
            void (*action)(PersonCustomizationPopup&)) {
    if (!button) return;
    platform::WeakRef<PersonCustomizationPopup> self(popup);
    button->onClick().AddListener([self, action] {
        if (PersonCustomizationPopup* alive = self.Get()) action(*alive);
    });
}

platform::Button* TabButton(CustomizationTabSelectionView* tab) {
    return tab ? tab->Button : nullptr;
}

void SetShown(CustomizationTabSelectionView* tab, bool shown) {
    if (tab) tab->gameObject().SetActive(shown);
}

void SetShown(platform::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// From its rest size, a short elastic punch of the button's scale.
void Punch(platform::Button* button, float strength, float seconds) {
    if (!button) return;
    platform::Transform& t = button->transform();
    // KillAll can stop an earlier punch midway, with the button still stretched. The scale
    // therefore goes back to one before the next punch starts; otherwise quick taps would take the
    // stretched size as their starting point.
    platform::TweenManager::KillAll(&t);
    t.SetLocalScale(platform::Vector3::One());
    platform::TransformTweens::PunchScale(t, {strength, strength, strength}, seconds, 10, 1);
}

// Null both for a missing view and for one whose transform is not a RectTransform, so callers need
// a single check.
platform::RectTransform* RectOf(platform::Component* view) {
    return view ? dynamic_cast<platform::RectTransform*>(&view->transform()) : nullptr;
}

}  // namespace

void PersonCustomizationPopup::Construct(std::shared_ptr<people::PeopleCurrentClothContainer> worn,
                                         std::shared_ptr<people::AvailableClothContainer> available,
                                         std::shared_ptr<people::ClothNotificationController> seen,
                                         std::shared_ptr<core::MoneyController> money,
                                         std::shared_ptr<core::HardCurrencyController> hardCurrency,
                                         std::shared_ptr<services::RewardVideoController> rewardVideo,
                                         std::shared_ptr<services::AdsSkipTicketsController> tickets) {
    worn_ = std::move(worn);
    available_ = std::move(available);
    seen_ = std::move(seen);
    money_ = std::move(money);
    hardCurrency_ = std::move(hardCurrency);
    rewardVideo_ = std::move(rewardVideo);
    tickets_ = std::move(tickets);
    // Built after the moves because it takes raw pointers from the members; the parameters are
    // empty by now. The shared pointers held by the popup keep those services alive, so replacing
    // one later would leave the purchase pointing at the old object.
    purchase_ = std::make_unique<people::ClothPurchase>(money_.get(), hardCurrency_.get(), rewardVideo_.get(),
                                                        tickets_.get(), available_.get());
}

void PersonCustomizationPopup::Awake() {
    ui::BasePopup::Awake();
    Listen(TabButton(setupPersonTabView), this, [](PersonCustomizationPopup& p) {
        p.SetPersonCustomizationView(PersonCustomizationViewType::DNA);
    });
    Listen(TabButton(selectBuyClothTabView), this, [](PersonCustomizationPopup& p) {
        p.SetPersonCustomizationView(PersonCustomizationViewType::Shop);
    });
    // Until a new person's gender, skin and name are confirmed the clothes tab takes no tap.
    Listen(TabButton(selectInventoryTabView), this, [](PersonCustomizationPopup& p) {
        if (!p.dnaPending_) p.SetPersonCustomizationView(PersonCustomizationViewType::Customization);
    });
    Listen(CloseButton, this, [](PersonCustomizationPopup& p) { p.Hide(); });
    Listen(nextPersonButton, this, [](PersonCustomizationPopup& p) { p.SwitchPerson(true); });
    Listen(previousPersonButton, this, [](PersonCustomizationPopup& p) { p.SwitchPerson(false); });
    Listen(randomSetClothButton, this, [](PersonCustomizationPopup& p) { p.RandomOutfit(); });
}

void PersonCustomizationPopup::OnDestroy() {
    // Two tween targets are cleared: the popup itself for the switcher flash, and helpTag_ for the
    // timer that hides the tooltip. The help button's listeners go as well, because SetHelp
    // captures a raw pointer to the popup where the other buttons hold a weak one.
    platform::TweenManager::KillAll(this);
    platform::TweenManager::KillAll(&helpTag_);
    if (helpButton) helpButton->onClick().RemoveAllListeners();
    Withdraw(this);
    // Whoever waits is not left waiting on a popup that is gone.
    FinishSetUp();
}

// Runs its body once, on the first Setup, however often the popup opens. The context is filled
// before it is handed to the slot and set-up views, and each of them gets its context before its
// own Initialize call.
void PersonCustomizationPopup::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    context_.SaveButton = saveButton;
    context_.SaveSetupPersonView = saveSetupPersonView;
    context_.PopupHeaderString = popupHeaderString;
    context_.PopupInfoString = popupInfoString;
    context_.PopupAcceptString = popupAcceptString;
    context_.PopupRefuseString = popupRefuseString;
    context_.PersonPreviewView = personPreviewView;
    if (personSelectSlotView) personSelectSlotView->SetContext(context_);
    if (personCustomizeSetupView) personCustomizeSetupView->SetContext(context_);
    if (microPool) microPool->Initialize();
    if (personBuyClothView) {
        personBuyClothView->Initialize(this, personPreviewView, microPool, worn_.get());
        personBuyClothView->SetServices(
            {purchase_.get(), available_.get(), seen_.get(), rewardVideo_.get(), tickets_.get()});
    }
    if (personInventoryView) personInventoryView->Initialize(this, personPreviewView, microPool, worn_.get());
    if (personSelectSlotView)
        personSelectSlotView->Initialize(this, personBuyClothView, personInventoryView, personPreviewView,
                                         available_.get(), seen_.get());
    if (helpButtonToolTipOffset) helpButtonToolTipOffset->SetAnchoredPosition(helpButtonBottomToolTipOffset);
    // Records the authored bottom edges before LayOutContent first moves them, which is why Setup
    // calls Initialize ahead of the layout. Read any later, they could already include the set-up
    // lift.
    if (platform::RectTransform* rect = RectOf(personSelectSlotView)) selectSlotBottom_ = rect->offsetMin().y;
    if (platform::RectTransform* rect = RectOf(personInventoryView)) inventoryBottom_ = rect->offsetMin().y;
    // Until a new person's set-up gives it another, the help is the dressing one: never a button that does
    // nothing.
    SetHelp(helpDressPersonLocalizedString, kDressHelpShowSeconds);
}

// Replaces the button's help instead of adding to it: without the removal, one tap would run the
// dressing help and the creation help together. The text and duration are captured by value, so
// the caller's arguments need not outlive the call.
void PersonCustomizationPopup::SetHelp(const platform::LocalizedString& text, float showDuration) {
    if (!helpButton) return;
    helpButton->onClick().RemoveAllListeners();
    helpButton->onClick().AddListener([this, text, showDuration] { ShowHelp(text, showDuration); });
}

void PersonCustomizationPopup::ShowHelp(const platform::LocalizedString& text, float showDuration) {
    // Drops the timer of an earlier tap, which would otherwise close the new tooltip too soon.
    // With a delay of 3 seconds and a second tap at 2, the old timer would hide the tooltip after
    // only 1 more second.
    platform::TweenManager::KillAll(&helpTag_);
    ui::UIToolTipView* tooltip = helpToolTip;
    // The popup's own tooltip comes first, then the one on the game screen. With neither, the tap
    // shows nothing and starts no timer.
    if (!tooltip) {
        ui::ScreenManager* screens = ui::ScreenManager::Instance();
        ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
        tooltip = screen ? screen->ToolTipView() : nullptr;
    }
    if (!tooltip) return;
    tooltip->ShowToolTip(text, helpButtonToolTipOffset, false, helpDirection_, helpButtonToolTipOffset,
                         showDuration, true);
    platform::WeakRef<ui::UIToolTipView> shown(tooltip);
    // The hide is timed by helpTooltipDuration, separately from the showDuration passed to
    // ShowToolTip. Its own tag keeps it running when FlashSwitcher or Hide kills the tweens
    // targeted at the popup, and the weak reference covers a tooltip destroyed in the meantime.
    platform::TweenManager::DelayedCall(helpTooltipDuration, [shown] {
        if (ui::UIToolTipView* view = shown.Get()) view->Hide();
    })->SetTarget(&helpTag_);
}

// Moves the help and random buttons between their top containers, used for a new person, and their
// bottom ones, used for the household. A button without a container stays where it is. The
// tooltip's offset and direction change along with the help button, and take effect at the next
// tap on it.
void PersonCustomizationPopup::PlaceCornerButtons(bool top) {
    auto moveInto = [](platform::Button* button, platform::Transform* container) {
        if (!button || !container) return;
        button->transform().SetParent(container, false);
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform()))
            rect->SetAnchoredPosition({0, 0});
    };
    moveInto(helpButton, top ? helpButtonTopContainer : helpButtonBottomContainer);
    if (helpButtonToolTipOffset)
        helpButtonToolTipOffset->SetAnchoredPosition(top ? helpButtonTopToolTipOffset
                                                         : helpButtonBottomToolTipOffset);
    helpDirection_ = top ? helpButtonTopToolTipDirection : helpButtonBottomToolTipDirection;
    moveInto(randomSetClothButton, top ? randomButtonTopContainer : randomButtonBottomContainer);
}

// Filters the household list without reordering it. SwitchPerson steps through this order and
// RefreshPersonCounter counts in it, so the two agree. The list is built anew on each call, so
// people who join, leave or gain a model are picked up without any cache to refresh.
std::vector<int> PersonCustomizationPopup::CustomizablePeople() {
    std::vector<int> ids;
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    if (!household) return ids;
    for (int id : household->GetAllHousePeopleIds()) {
        if (CanCustomize(id)) ids.push_back(id);
    }
    return ids;
}

int PersonCustomizationPopup::GetCustomizePeopleCount() {
    return static_cast<int>(CustomizablePeople().size());
}

// Gives -1 without a preview view; RedressHouseholdModel ignores negative ids, and searches among
// the household ids treat it as not found.
int PersonCustomizationPopup::PreviewPersonId() const {
    return personPreviewView ? personPreviewView->PersonId() : -1;
}

void PersonCustomizationPopup::LayOutContent(bool setup) {
    if (contentRectTransform)
        contentRectTransform->SetSizeDelta({0, setup ? setupContentHeight : defaultContentHeight});
    // The lift is added to the recorded rest positions, not to the current ones, so repeated
    // openings do not add up. With a rest bottom of 40 and an offset of 100, set-up gives 140 each
    // time and the household mode returns to 40.
    const float lift = setup ? setupBottomOffset : 0;
    auto bottomAt = [](platform::RectTransform* rect, float bottom) {
        if (rect) rect->SetOffsetMin({rect->offsetMin().x, bottom});
    };
    bottomAt(RectOf(personSelectSlotView), selectSlotBottom_ + lift);
    bottomAt(RectOf(personInventoryView), inventoryBottom_ + lift);
}

void PersonCustomizationPopup::Setup(int personId, bool isSetupViewActive) {
    Initialize();
    LayOutContent(isSetupViewActive);
    if (isSetupViewActive)
        SetupNewPerson(personId);
    else
        SetupHouseholdMember(personId);
}

// Locks the player into the first page: the wardrobe tab is visible but locked, and dnaPending_
// makes its tap do nothing until OnDnaConfirmed. Shop and person switching are hidden.
// ActivatePreview is not called on this path; the set-up view receives the person id here and
// reached the preview through its context.
void PersonCustomizationPopup::SetupNewPerson(int personId) {
    dnaPending_ = true;
    if (personPreviewView) personPreviewView->SetSetupCustomizeView(true);
    if (personSelectSlotView) personSelectSlotView->SetupForTutorial(false);
    SetShown(setupPersonTabView, true);
    SetShown(selectInventoryTabView, true);
    SetShown(selectBuyClothTabView, false);
    if (selectInventoryTabView) selectInventoryTabView->SetLocked(true);
    SetShown(nextPersonButton, false);
    SetShown(previousPersonButton, false);
    SetHelp(helpCreatePersonLocalizedString, kCreateHelpShowSeconds);
    SetSaveLabel(saveButtonNextLocalized);
    if (personCustomizeSetupView) {
        platform::WeakRef<PersonCustomizationPopup> self(this);
        // The confirmation comes back through a weak reference, since the set-up view keeps this
        // callback and might call it after the popup is destroyed.
        personCustomizeSetupView->Initialize(personId, [self] {
            if (PersonCustomizationPopup* popup = self.Get()) popup->OnDnaConfirmed();
        });
    }
    SetPersonCustomizationView(PersonCustomizationViewType::DNA);
    // The person must be finished: the last question is the way out.
    SetShown(CloseButton, false);
    PlaceCornerButtons(true);
    if (personCounterLabel) personCounterLabel->gameObject().SetActive(false);
}

// Second half of the set-up: clears the flag that blocks the wardrobe tap, swaps the help and save
// texts and moves on to the wardrobe. The tab of the first page stays visible and its listener has
// no such guard, so the player can still go back to it.
void PersonCustomizationPopup::OnDnaConfirmed() {
    dnaPending_ = false;
    if (personSelectSlotView) personSelectSlotView->SetupForTutorial(true);
    SetHelp(helpDressPersonLocalizedString, kDressHelpShowSeconds);
    SetPersonCustomizationView(PersonCustomizationViewType::Customization);
    if (selectInventoryTabView) selectInventoryTabView->SetLocked(false);
    SetSaveLabel(saveButtonPlayTheGameLocalized);
}

void PersonCustomizationPopup::SetSaveLabel(const platform::LocalizedString& text) {
    if (saveButtonLabel) saveButtonLabel->SetText(text.GetLocalizedString());
}

void PersonCustomizationPopup::Open(int personId, std::function<void(const std::string& name)> onClosed) {
    // An earlier set-up still waiting gets its answer before its callback is overwritten. It also
    // has to precede Setup, which starts the set-up view over for the new person, after which the
    // earlier name could no longer be read.
    FinishSetUp();
    onClosed_ = std::move(onClosed);
    Setup(personId, true);
    // A popup that is fading out is still active, so being active alone does not mean it will
    // stay. The hiding_ flag sends that case on to be shown again.
    if (gameObject().activeSelf() && !hiding_) return;  // on the screen already
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        popups->ShowPopup(this);
    else
        Show();
}

// Takes the waiting callback out of the popup and binds it to the name as it stands now. Since
// onClosed_ is emptied first, each set-up is answered once, even if Hide is followed by OnDestroy.
// The returned function owns both the callback and the name and does not touch the popup, so it
// can run after the popup is gone. It is null when nobody waits.
std::function<void()> PersonCustomizationPopup::TakeSetUpAnswer() {
    std::function<void(const std::string&)> onClosed = std::exchange(onClosed_, nullptr);
    if (!onClosed) return nullptr;
    std::string name = personCustomizeSetupView ? personCustomizeSetupView->GetPersonName() : std::string();
    return [onClosed = std::move(onClosed), name = std::move(name)] { onClosed(name); };
}

bool PersonCustomizationPopup::FinishSetUp() {
    std::function<void()> answer = TakeSetUpAnswer();
    if (!answer) return false;
    answer();
    return true;
}

void PersonCustomizationPopup::SetupHouseholdMember(int personId) {
    dnaPending_ = false;
    const std::vector<int> ids = CustomizablePeople();
    // With nobody to dress, the popup hides at once and the rest of the setup is skipped, goals
    // included. Past this point the household is known to exist, because a non-empty list can only
    // come from one; that is why the pointer below is used without a check.
    if (ids.empty()) {
        Hide(true);
        return;
    }
    // From the person on in household order, wrapping: the first who can be customised.
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    const std::vector<int> order = household->GetAllHousePeopleIds();
    auto start = std::find(order.begin(), order.end(), personId);
    // An id that is not in the household falls back to the first person who can be customised.
    // Otherwise the search starts at that id: with order 4, 7, 9, of whom only 4 and 9 can be
    // dressed, asking for 7 tries 7, then 9, and picks 9. The modulo lets a search that starts at
    // the end wrap to the front.
    int chosen = ids.front();
    if (start != order.end()) {
        for (std::size_t step = 0; step < order.size(); ++step) {
            const int id = order[(static_cast<std::size_t>(start - order.begin()) + step) % order.size()];
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
                chosen = id;
                break;
            }
        }
    }
    const bool several = ids.size() > 1;
    SetShown(nextPersonButton, several);
    SetShown(previousPersonButton, several);
    SetShown(setupPersonTabView, false);
    SetShown(selectInventoryTabView, true);
    SetShown(selectBuyClothTabView, true);
    if (selectInventoryTabView) selectInventoryTabView->SetLocked(false);
    if (personSelectSlotView) personSelectSlotView->SetupForTutorial(false);
    if (personPreviewView) personPreviewView->SetSetupCustomizeView(false);
    // The preview must hold the chosen person before the shop page opens, as that page's
    // notification count depends on the preview's gender. The person counter further down reads
    // the preview's id too.
    ActivatePreview(chosen);
    if (personCustomizeSetupView) personCustomizeSetupView->Hide(true);
    if (saveSetupPersonView) saveSetupPersonView->SetActive(false);
    SetPersonCustomizationView(PersonCustomizationViewType::Shop);
    SetShown(CloseButton, true);
    PlaceCornerButtons(false);  // the help button keeps the help it had
    CompleteGoalsDoneByOpening();
    if (personCounterLabel) personCounterLabel->gameObject().SetActive(true);
    RefreshPersonCounter();
}

// Completes interactive goals whose action type counts as done by opening the popup. It is called
// from the household path, so setting up a new person does not complete them. An empty list of
// types returns early and spares the walk over the goals.
void PersonCustomizationPopup::CompleteGoalsDoneByOpening() {
    auto* goals = progression::SequenceGoalsController::Instance();
    if (!goals || InteractiveGoalTypesToCompleteOnOpen.empty()) return;
    for (const core::GoalsDataHouseEntry& entry : goals->GoalsData())
        if (entry.goal.Is(core::GoalKind::InteractiveGoal) &&
            CompletesOnOpen(static_cast<people::ActionType>(entry.goal.ActionType)))
            goals->CompleteGoal(entry.goal);
}

void PersonCustomizationPopup::ActivatePreview(int personId) {
    if (!personPreviewView) return;
    people::PersonModelController* models = ModelsOf(personId);
    // Without the clothes container the gender falls back to Male, and a person without a model
    // controller gives an empty prefab name. The outfit goes on after Activate, since it is
    // applied to the model the preview then holds.
    const people::GenderType gender = worn_ ? worn_->GenderOf(personId) : people::GenderType::Male;
    personPreviewView->Activate(models ? models->ModelPrefab() : std::string(), gender, personId);
    if (worn_ && personPreviewView->PersonModel())
        worn_->SetupModelInCloth(personId, *personPreviewView->PersonModel());
}

void PersonCustomizationPopup::SetTitle(const std::string& title) {
    // Raising the counter cancels any title still loading, so a late translation cannot overwrite
    // the text set here.
    ++titleRequest_;
    ShowTitle(title);
}

void PersonCustomizationPopup::ShowTitle(const std::string& title) {
    if (TitleViewLabel) TitleViewLabel->SetText(title);
}

void PersonCustomizationPopup::LoadTitle(const platform::LocalizedString& title) {
    // The newest request wins: one still loading from an earlier tab is dropped.
    const std::uint64_t request = ++titleRequest_;
    // The placeholder goes up before the completion handler is attached, so a title that is ready
    // straight away replaces it and not the other way round.
    ShowTitle("...");
    platform::WeakRef<PersonCustomizationPopup> self(this);
    title.GetLocalizedStringAsync().OnCompleted(
        [self, request](const platform::LocalizationOperation<std::string>& operation) {
            PersonCustomizationPopup* popup = self.Get();
            // If the shop title was request 5 and the wardrobe title is request 6, a late answer
            // to 5 finds the counter at 6 and is dropped. A failed load obeys the same check, so
            // an old error does not cover a newer title.
            if (!popup || popup->titleRequest_ != request) return;
            if (operation.Status() == platform::OperationStatus::Failed) {
                platform::Log::Error("Failed to load localized title: " + operation.Error());
                popup->ShowTitle("Error");
                return;
            }
            popup->ShowTitle(core::LocalizedStringExtensions::FixForSelectedLocale(operation.Result()));
        });
}

// Resets every tab and page first, then opens the one asked for, so it can be called again for the
// page already shown; SwitchPerson relies on that. The DNA title and tab are the defaults,
// replaced for the other two types. The slot view learns its inventory type before it is shown.
void PersonCustomizationPopup::SetPersonCustomizationView(PersonCustomizationViewType viewType) {
    viewType_ = viewType;
    for (CustomizationTabSelectionView* tab :
         {setupPersonTabView, selectBuyClothTabView, selectInventoryTabView})
        if (tab) tab->Deactivate();
    if (personInventoryView) personInventoryView->Hide(true);
    if (personBuyClothView) personBuyClothView->Hide(true);
    SetShown(randomSetClothButton, viewType == PersonCustomizationViewType::Customization);
    const char* title = "customize_title_dna";
    CustomizationTabSelectionView* tab = setupPersonTabView;
    if (viewType == PersonCustomizationViewType::Shop) {
        title = "customize_title_shop";
        tab = selectBuyClothTabView;
    } else if (viewType == PersonCustomizationViewType::Customization) {
        title = "customize_title_wardrobe";
        tab = selectInventoryTabView;
    }
    LoadTitle(platform::LocalizedString(kClothesTable, title));
    if (tab) tab->Activate();
    if (viewType == PersonCustomizationViewType::DNA) {
        if (personSelectSlotView) personSelectSlotView->Hide(true);
        if (personCustomizeSetupView) personCustomizeSetupView->Show(true);
    } else {
        if (personCustomizeSetupView) personCustomizeSetupView->Hide(true);
        if (personSelectSlotView) {
            personSelectSlotView->SetInventory(viewType);
            personSelectSlotView->Show(true);
        }
    }
    RefreshNotification();
}

void PersonCustomizationPopup::RefreshNotification() {
    if (!allNotificationCounter || !personSelectSlotView || !personPreviewView) return;
    const int count = personSelectSlotView->GetAllNotification(personPreviewView->GenderType());
    allNotificationCounter->SetText(std::to_string(count));
    allNotificationCounter->gameObject().SetActive(count > 0);
}

void PersonCustomizationPopup::RefreshPersonCounter() {
    if (!personCounterLabel) return;
    const std::vector<int> ids = CustomizablePeople();
    // Positions count from 1, and 0 means the previewed person is not in the list. The second of
    // three people reads 2/3.
    const auto at = std::find(ids.begin(), ids.end(), PreviewPersonId());
    const int position = at == ids.end() ? 0 : static_cast<int>(at - ids.begin()) + 1;
    personCounterLabel->SetText(std::to_string(position) + "/" + std::to_string(ids.size()));
}

void PersonCustomizationPopup::SwitchPerson(bool isNext) {
    const std::vector<int> ids = CustomizablePeople();
    if (ids.empty()) return;
    const int current = PreviewPersonId();
    // Has to run before ActivatePreview, while the preview still names the person being left, so
    // that their model in the house picks up its clothes.
    RedressHouseholdModel(current);
    auto at = std::find(ids.begin(), ids.end(), current);
    // Somebody no longer in the list counts as index 0. Adding the size before subtracting 1 keeps
    // the unsigned index from wrapping below zero: with three people, going back from 0 gives (0 +
    // 3 - 1) % 3 = 2.
    std::size_t index = at == ids.end() ? 0 : static_cast<std::size_t>(at - ids.begin());
    index = isNext ? (index + 1) % ids.size() : (index + ids.size() - 1) % ids.size();
    SetPersonCustomizationView(viewType_);
    ActivatePreview(ids[index]);
    // The page is opened a second time because its notification count is read for the gender of
    // the preview, which has just changed to the new person.
    SetPersonCustomizationView(viewType_);
    RefreshPersonCounter();
    Punch(isNext ? nextPersonButton : previousPersonButton, 0.5f, kSwitcherPunchSeconds);
    FlashSwitcher();
}

void PersonCustomizationPopup::FlashSwitcher() {
    // A flash still running is dropped first, so fast switching does not leave two sequences
    // driving the same alpha values. Hide kills the same target.
    platform::TweenManager::KillAll(this);
    std::vector<platform::Image*> images;
    for (platform::Button* button : {previousPersonButton, nextPersonButton})
        if (platform::Image* image = button ? button->gameObject().GetComponent<platform::Image>() : nullptr)
            images.push_back(image);
    if (images.empty()) return;
    // The images belong to the popup: the link to it keeps the tweens off them once it is gone.
    auto fade = [](platform::Image* image, float alpha, float seconds) {
        platform::Color end = image->color();
        end.a = alpha;
        return platform::TweenManager::To<platform::Color>([image] { return image->color(); },
                                                           [image](platform::Color c) { image->SetColor(c); },
                                                           end, seconds);
    };
    std::shared_ptr<platform::Sequence> flash = platform::TweenManager::CreateSequence();
    flash->SetTarget(this);
    flash->SetLink(platform::WeakRef<PersonCustomizationPopup>(this));
    // All images brighten together, since each fade joins the same step. After the hold, the first
    // fade-out is appended to open a new step and the others join it, so they dim together as
    // well; appending each one would dim them in turn. The early return above guarantees that a
    // first image exists.
    for (platform::Image* image : images) flash->Join(fade(image, 1, kSwitcherFadeInSeconds));
    flash->AppendInterval(kSwitcherHoldSeconds);
    flash->Append(fade(images.front(), kSwitcherRestAlpha, kSwitcherFadeOutSeconds));
    for (std::size_t i = 1; i < images.size(); ++i)
        flash->Join(fade(images[i], kSwitcherRestAlpha, kSwitcherFadeOutSeconds));
}

void PersonCustomizationPopup::RandomOutfit() {
    if (!worn_ || !personPreviewView || !personPreviewView->PersonModel()) return;
    people::PersonModel& model = *personPreviewView->PersonModel();
    // Free clothes only, no skin colour, headwear and accessories by their chances.
    worn_->SetupModelInRandCloth(model, personPreviewView->GenderType(), -1, false, false);
    // The random outfit is saved immediately, without waiting for the save button, so leaving the
    // popup afterwards keeps it.
    worn_->SavePersonCloth(personPreviewView->PersonId(), model);
    Punch(randomSetClothButton, kRandomPunch, kRandomPunchSeconds);
    if (randomSetClothUIParticle) randomSetClothUIParticle->Play();
    personPreviewView->PlayLookAnimation();
    // While the slot view is active there is no open clothes page to update. Otherwise the visible
    // page is told that what the person wears has changed: the shop drops its selected slot, the
    // wardrobe refreshes its equipped marks.
    if (personSelectSlotView && personSelectSlotView->IsActive()) return;
    if (viewType_ == PersonCustomizationViewType::Shop) {
        if (personBuyClothView) personBuyClothView->ResetSelectedSlotView();
    } else if (personInventoryView) {
        personInventoryView->RefreshEquipped();
    }
}

// Brings the person's model in the house up to date after changes made on the preview, which is a
// separate model. Negative ids mean there was no previewed person and are passed over silently; an
// id without a model controller is logged.
void PersonCustomizationPopup::RedressHouseholdModel(int personId) {
    if (personId < 0) return;
    people::PersonModelController* models = ModelsOf(personId);
    if (!models) {
        platform::Log::Error("person not in house");
        return;
    }
    models->RefreshClothes();
}

void PersonCustomizationPopup::Show(bool immediately, Callback callback) {
    hiding_ = false;
    if (personPreviewView) personPreviewView->StartZoom();
    platform::WeakRef<PersonCustomizationPopup> self(this);
    // Over the whole house: once shown, the scene camera stops drawing the house (until the hide starts).
    ui::SceneCoveringPopup::Show(immediately, [self, callback] {
        // The flash waits until the popup is fully shown, so it is not spent during the opening
        // animation. The caller's callback runs even if the popup has been destroyed by then.
        if (PersonCustomizationPopup* popup = self.Get()) popup->FlashSwitcher();
        if (callback) callback();
    });
}

void PersonCustomizationPopup::Hide(bool immediately, Callback callback) {
    hiding_ = true;
    platform::TweenManager::KillAll(this);
    if (personInventoryView) personInventoryView->Hide(true);
    if (personBuyClothView) personBuyClothView->Hide(true);
    // Done as the hide begins, while the preview still knows its person; the preview itself is
    // stopped only once the hide has finished.
    RedressHouseholdModel(PreviewPersonId());
    // The set-up's name as it stands now: a set-up opened while this one hides is a new one.
    std::function<void()> finish = TakeSetUpAnswer();
    platform::WeakRef<PersonCustomizationPopup> self(this);
    ui::SceneCoveringPopup::Hide(immediately, [self, callback, finish] {
        // Only the popup's own state depends on it still being alive. The caller's callback runs
        // next and the set-up's answer last, so whoever receives the name finds hiding_ already
        // cleared and can open the next set-up from there.
        if (PersonCustomizationPopup* popup = self.Get()) {
            popup->hiding_ = false;
            if (popup->personPreviewView) popup->personPreviewView->Stop();
        }
        if (callback) callback();
        if (finish) finish();
    });
}

}  // namespace hw::hud
