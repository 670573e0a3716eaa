/*
 * Opens a menu of action buttons for a tapped object and turns the chosen button into an order
 * that a person carries out. Control runs from Activate through Choose, which finds a performer,
 * to Close, which tears the menu down and then starts DoActionAndHandleProgress. Orders outlive
 * the menu: each sits in orders_ under its person, with its bubble and its subscriptions, until
 * the action passes from that person, they leave the house, or a new order replaces it. Callbacks
 * find an order again by person instead of keeping a reference, because the vector's elements
 * move. Scene tooltips borrow the HUD's view and put it back in its place afterwards.
 */
#include "life/interaction/PersonInteractiveActionsController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/events/IGraphActivity.h"
#include "core/localization/LocalizationUtils.h"
#include "house/rooms/InteractiveObject.h"
#include "life/interaction/ActionMenuView.h"
#include "life/interaction/INeedActions.h"
#include "life/interaction/PersonActionResolver.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/ActionType.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"
#include "ui/views/UiBuilders.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life {

using people::BaseLiveAction;
using people::Person;
using people::PersonLiveActionController;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;
using platform::WeakRef;
namespace UiBuilders = ui::UiBuilders;

namespace {

constexpr Vector2 kBubbleSize{150, 60};
// The bubble stands this far above its object.
constexpr float kAboveAnchor = 110;

// A string-table entry, or its English text while the table lacks it.
std::string UiText(std::string_view entry, std::string_view fallback) {
    // A lookup that answers with the entry name itself counts as a miss, like an empty text, so
    // the player does not see a raw key.
    std::string text = core::LocalizationUtils::GetLocalizedText("UITable", entry, fallback);
    return text.empty() || text == entry ? std::string(fallback) : text;
}

std::vector<BaseLiveAction*> ActionsOf(const house::InteractiveObject& object) {
    return object.gameObject().GetComponents<BaseLiveAction>();
}

// An action without a name is labelled with the name of its type, so its button is not blank.
std::string ActionLabel(const BaseLiveAction& action) {
    std::string name = action.GetActionName();
    return name.empty() ? std::string(people::EnumName(action.ActionType())) : name;
}

PersonLiveActionController* LiveActions(Person* person) {
    return person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
}

bool IsPersonBusy(const Person* person) {
    auto* selection = SelectInteractivePersonController::Instance();
    return selection && selection->IsPersonBusy(person);
}

bool IsGraphActive() {
    return core::IGraphActivity::IsActive();
}

bool HasActivePopup() {
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    return popups && popups->HasActivePopup().Value();
}

}  // namespace

// --- setup -------------------------------------------------------------------------------------------------

PersonInteractiveActionsController::PersonInteractiveActionsController() {
    instance_ = this;
}

// The instance pointer is cleared only if it still points here; a controller that registered later
// keeps its place.
PersonInteractiveActionsController::~PersonInteractiveActionsController() {
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void PersonInteractiveActionsController::Setup() {
    // Takes the instance pointer again, in case another controller has claimed it since
    // construction.
    instance_ = this;
    isActive_.SetValue(false);
}

void PersonInteractiveActionsController::Dispose() {
    // Goes first because the HUD's hide event holds a handler that captures this controller, and
    // the HUD view may live on after it.
    ReleaseHudTooltip();
    if (GameObject* anchor = tooltipAnchor_.Get()) GameObject::Destroy(anchor);
    tooltipAnchor_.Reset();
    brokenWatch_.Dispose();
    menuWatches_.Clear();
    tooltip_.Hide();
    menu_.Close();
    buttons_.clear();
    // The orders are moved out before they are disposed, so anything that calls back into
    // FindOrder or RemoveOrder during the clean-up meets an empty list instead of one being
    // walked.
    std::vector<Order> orders = std::move(orders_);
    orders_.clear();
    for (Order& order : orders) {
        order.disposables->Dispose();
        if (GameObject* view = order.view.Get()) GameObject::Destroy(view);
    }
}

// --- the action menu ---------------------------------------------------------------------------------------

RectTransform* PersonInteractiveActionsController::ViewRoot() const {
    // Null while there is no follower. Activate then closes the menu again, and an order runs
    // without a bubble.
    ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance();
    return follower ? follower->viewRoot : nullptr;
}

// The divisions are done in floats to keep the half step of odd counts. For three buttons the
// steps are -1.5, -0.5 and 0.5, giving (-200, -225), (0, -75) and (200, 75). The shift of 100 is
// half a horizontal step, which centres the row on x = 0; a single button lands at (0, -75).
Vector2 PersonInteractiveActionsController::ButtonOffset(int index, int count) {
    const float step = static_cast<float>(index) - static_cast<float>(count) / 2.0f;
    return {step * kButtonStepX + kButtonShiftX, step * kButtonStepY};
}

void PersonInteractiveActionsController::Activate(house::InteractiveObject* interactiveObject) {
    // A second object tapped while the menu is open is ignored, so the menu, its person and its
    // watches belong to one object at a time.
    if (!interactiveObject || IsActive()) return;
    // Set before the checks below, because their way out is Close, which sets it back to false.
    isActive_.SetValue(true);
    menuObject_ = WeakRef<house::InteractiveObject>(interactiveObject);
    auto* selection = SelectInteractivePersonController::Instance();
    // The person is fixed when the menu opens. The reference is weak, so Choose and Close have to
    // cope with one who has gone in the meantime.
    menuPerson_ = WeakRef<Person>(selection ? selection->ActivePerson() : nullptr);
    buttons_.clear();

    const std::vector<BaseLiveAction*> actions = ActionsOf(*interactiveObject);
    RectTransform* viewRoot = ViewRoot();
    if (actions.empty() || !viewRoot) {
        Close(nullptr, true);
        return;
    }
    // Skip(1) passes over the state at the moment of subscribing: an object that is broken already
    // can still be opened, and only a later breakage closes the menu.
    brokenWatch_ = interactiveObject->IsBroken().Skip(1).Subscribe([this](bool isBroken) {
        if (isBroken) Close(nullptr, true);
    });

    cameraMove_.MoveTowards(interactiveObject->transform().position());
    interactiveObject->OnClick();

    // The catcher over the house takes a tap beside the buttons and closes the menu.
    menu_.Open("ActionMenu", interactiveObject->ViewsPoint(), [this] { Close(nullptr, true); });
    const int count = static_cast<int>(actions.size());
    for (int i = 0; i < count; ++i) {
        BaseLiveAction* action = actions[static_cast<std::size_t>(i)];
        action->ToggleTooltip(false);
        // The handler captures a position in buttons_, not a pointer. A click that arrives after
        // Close has emptied the list then fails the range check in Choose.
        const std::size_t index = buttons_.size();
        platform::Button& button = menu_.AddButton(
            ActionLabel(*action), ButtonOffset(i, count), false, [this, index] { Choose(index); },
            action->ActionSprite);
        // These are plain pointers to buttons the menu holds, so the list has to be emptied
        // whenever the menu closes.
        buttons_.push_back({&button, action});
    }

    // A scripted event or a popup closes the menu at once.
    ActionMenuView::CancelOnEventOrPopup(menuWatches_, [this] { Close(nullptr, true); });
}

void PersonInteractiveActionsController::SetButtonsInteractable(bool interactable) {
    for (MenuButton& entry : buttons_) entry.button->SetInteractable(interactable);
}

// Looks for someone to carry out the picked action. Success closes the menu and starts the order;
// any other outcome shows a tooltip at the button and leaves the menu open for another choice.
void PersonInteractiveActionsController::Choose(std::size_t index) {
    if (index >= buttons_.size()) return;
    // Copied out of the entry, since Close empties buttons_ before the action is used.
    BaseLiveAction* action = buttons_[index].action;
    platform::Button& button = *buttons_[index].button;
    // Blocks a second press while this one is dealt with. Every path that keeps the menu open must
    // switch the buttons back on; the success path need not, as its buttons go away.
    SetButtonsInteractable(false);
    Person* menuPerson = menuPerson_.Get();
    const RectTransform& warningPoint = *button.GetComponent<RectTransform>();
    // The closet's clothes change opens the customization, which is not in the house yet.
    if (action->ActionType() == people::ActionType::ClosetChangeClothes) {
        // Answered before anyone is looked for, so this action does not become an order.
        ShowTooltipOnUi(warningPoint,
                        UiText("person_customize_no_people_tooltip", "No People\\nTo Customize"));
        SetButtonsInteractable(true);
        return;
    }
    auto* household = people::HousePeopleContainer::Instance();
    // With no household the list of people passed in is empty.
    const PersonActionResolveResult result = PersonActionResolver::Resolve(
        *action, menuPerson, household ? household->GetAllHousePeople() : std::vector<Person*>{},
        [](const Person* person) { return IsPersonBusy(person); });
    switch (result.status) {
        case PersonActionResolveStatus::Success:
            // When somebody else takes the action, the selection moves to them and menuPerson_ is
            // replaced before Close, because Close gives the order to menuPerson_. Without the
            // replacement the order would go to the person who could not take it.
            if (result.person != menuPerson) {
                if (auto* selection = SelectInteractivePersonController::Instance())
                    selection->SetPersonActive(result.person);
                menuPerson_ = WeakRef<Person>(result.person);
            }
            Close(action, false);
            return;
        case PersonActionResolveStatus::PersonBusy:
            ShowTooltipOnUi(warningPoint, UiText("tooltips_tutorial_character_busy", "Character is busy"));
            break;
        case PersonActionResolveStatus::NotAvailable:
            ShowTooltipOnUi(warningPoint, UiText("tooltips_tutorial_not_available", "Not Available"));
            break;
    }
    SetButtonsInteractable(true);
}

// Both cancelling and choosing end here; a null action means cancelled. The watches are dropped
// and the menu is marked closed before the order starts, so an event or popup raised by the
// action's start no longer reaches this menu.
void PersonInteractiveActionsController::Close(BaseLiveAction* chosen, bool /*immediately*/) {
    cameraMove_.Return();
    menuWatches_.Clear();
    brokenWatch_.Dispose();
    // The buttons have no hiding animation here: they go at once.
    menu_.Close();
    buttons_.clear();
    isActive_.SetValue(false);
    // If the menu's person has gone by now, DoActionAndHandleProgress gets null and returns
    // without creating an order.
    if (chosen) DoActionAndHandleProgress(chosen, menuPerson_.Get(), true);
}

// --- orders ------------------------------------------------------------------------------------------------

bool PersonInteractiveActionsController::IsInteractivePerson(const Person* person) const {
    // SelectInteractivePersonController::IsPersonBusy asks this, which is how having an order
    // makes a person busy everywhere else.
    return person && std::any_of(orders_.begin(), orders_.end(),
                                 [person](const Order& order) { return order.person == person; });
}

platform::Button* PersonInteractiveActionsController::GetActionView(const BaseLiveAction* liveAction) const {
    if (!IsActive()) return nullptr;
    for (const MenuButton& entry : buttons_)
        if (entry.action == liveAction) return entry.button;
    return nullptr;
}

// The result points into orders_ and is good only until an order is added or removed. Look the
// order up again after any call that could do either.
PersonInteractiveActionsController::Order* PersonInteractiveActionsController::FindOrder(
    const Person* person) {
    for (Order& order : orders_)
        if (order.person == person) return &order;
    return nullptr;
}

// Does nothing for a person without an order, so the different ways an order can end may each call
// it.
void PersonInteractiveActionsController::RemoveOrder(const Person* person) {
    auto found = std::find_if(orders_.begin(), orders_.end(),
                              [person](const Order& order) { return order.person == person; });
    if (found == orders_.end()) return;
    // Moved out and erased before the clean-up: a nested call for the same person then finds
    // nothing, and the local copy holds the subscriptions' container until disposal is done, even
    // when one of those subscriptions made this call.
    Order order = std::move(*found);
    orders_.erase(found);
    if (GameObject* view = order.view.Get()) GameObject::Destroy(view);
    order.disposables->Dispose();
}

// --- an action's run and its progress ----------------------------------------------------------------------

void PersonInteractiveActionsController::DoActionAndHandleProgress(BaseLiveAction* liveAction, Person* person,
                                                                   bool allowTeleport,
                                                                   std::function<void()> callback) {
    // Without an action, or a person with a live action controller, nothing happens: a former
    // order stays, and the callback is not run.
    PersonLiveActionController* live = LiveActions(person);
    if (!liveAction || !live) return;
    // Keeps one order per person, which the lookups by person rely on. The old bubble and watches
    // go before the new action starts, so the old state watch cannot mistake the change for the
    // end of the new order.
    RemoveOrder(person);

    // Whoever uses the object now makes way, and goes back to living alone once the order has started.
    std::vector<Person*> displaced;
    if (house::InteractiveObject* object = liveAction->InteractiveObject()) {
        // The users are collected in full before any of them is stopped, because ActivePerson,
        // which this search reads, can change when an action stops.
        for (BaseLiveAction* action : ActionsOf(*object))
            if (Person* user = action->ActivePerson(); user && user != person) displaced.push_back(user);
        // Then those holding it for something of their own (a pair's scene at it).
        if (auto* household = people::HousePeopleContainer::Instance())
            for (const Person* holder : object->PeopleOccupyingWithoutAction())
                for (Person* member : household->GetAllHousePeople())
                    if (member == holder && member != person &&
                        std::find(displaced.begin(), displaced.end(), member) == displaced.end())
                        displaced.push_back(member);
    }
    for (Person* user : displaced)
        if (PersonLiveActionController* userLive = LiveActions(user)) userLive->StopCurrentLiveAction();

    const INeedActions* needs = INeedActions::Current();
    const bool isNeed = needs && needs->IsNeedAction(liveAction, person);
    const float needDuration = isNeed ? needs->NeedDuration(liveAction) : 0;
    // A need's own duration wins when it is above zero. A need that gives 0 takes the general
    // duration for the Need play type, and an action that is no need has 0 here and takes the one
    // for Interactive.
    const float duration = needDuration > 0
                               ? needDuration
                               : PersonLiveActionController::GetActionDuration(
                                     isNeed ? PersonLiveActionController::ActionPlayType::Need
                                            : PersonLiveActionController::ActionPlayType::Interactive,
                                     liveAction->ActionType());

    // The order is in the list before DoAction runs, so the person already counts as busy while
    // the action starts. The shown percent begins at -1, which matches no real value, so that even
    // 0% gets written to the label.
    orders_.push_back(
        Order{person, {}, nullptr, nullptr, -1, std::make_shared<platform::CompositeDisposable>()});
    Order& order = orders_.back();
    CreateProgressView(order, *liveAction, isNeed);
    // A copy of the shared pointer, because the order reference may not outlast DoAction: the
    // start itself can remove the order or shift the vector.
    std::shared_ptr<platform::CompositeDisposable> disposables = order.disposables;

    // The callbacks only compare this pointer and do not follow it, so it may outlive the person.
    const Person* key = person;
    if (auto* household = people::HousePeopleContainer::Instance()) {
        WeakRef<people::HousePeopleContainer> weakHousehold(household);
        WeakRef<BaseLiveAction> weakAction(liveAction);
        // Covers a person leaving in mid-action: the order goes first, then the action is
        // disposed, then the caller is told. This is the one path that runs the callback; an
        // ordinary end does not.
        auto id = household->OnRemovePersonFromHouse().Add([this, key, weakAction, callback](Person* gone) {
            if (gone != key) return;
            RemoveOrder(key);
            if (BaseLiveAction* action = weakAction.Get()) action->Dispose();
            if (callback) callback();
        });
        // The household may be gone before the order is, so the handler is taken off through a
        // weak reference.
        disposables->Add(platform::Disposable([weakHousehold, id] {
            if (auto* alive = weakHousehold.Get()) alive->OnRemovePersonFromHouse().Remove(id);
        }));
    }

    live->DoAction(liveAction, allowTeleport, duration);

    // The order ends as soon as the action is no longer this person's.
    WeakRef<BaseLiveAction> weakAction(liveAction);
    // Held by a shared pointer because the handler can run inside Subscribe, with the current
    // state, before there is a subscription to store. It may remove the order right then.
    auto stateWatch = std::make_shared<platform::Subscription>();
    *stateWatch = liveAction->ActionState().Subscribe([this, key, weakAction](people::ActionState) {
        // The new state's value does not matter; any change is a cue to check who holds the
        // action. An action that no longer exists ends the order as well.
        BaseLiveAction* action = weakAction.Get();
        if (action && action->ActivePerson() == key) return;
        RemoveOrder(key);
    });
    // If the order survived the first notification, the watch is tied to it. Otherwise its
    // container has been disposed already, and the watch is ended directly below.
    if (FindOrder(key)) {
        disposables->Add(platform::Disposable([stateWatch] { stateWatch->Dispose(); }));
    } else {
        stateWatch->Dispose();
    }

    for (Person* user : displaced)
        if (PersonLiveActionController* userLive = LiveActions(user)) userLive->SimulateHouseActions();
}

void PersonInteractiveActionsController::CreateProgressView(Order& order, BaseLiveAction& action,
                                                            bool isNeed) {
    // Without a view root the order has no bubble, and its fill and label stay null. The frame
    // handler that uses them is then not subscribed either.
    RectTransform* viewRoot = ViewRoot();
    if (!viewRoot) return;
    RectTransform& bubble = UiBuilders::Node("ActionProgress", *viewRoot, {}, kBubbleSize);
    UiBuilders::AddImage(bubble, isNeed ? "house/need_action_progress" : "house/action_progress", false);
    RectTransform& fillNode = UiBuilders::Node("Fill", bubble, {}, kBubbleSize);
    order.fill = &UiBuilders::AddImage(
        fillNode, action.ActionSprite.empty() ? "house/action_progress_fill" : action.ActionSprite, false);
    order.label = &ActionMenuView::AddLabel(bubble, "", 26);
    order.view = WeakRef<GameObject>(&bubble.gameObject());
    // Starts hidden; the first late update decides whether it may show.
    bubble.gameObject().SetActive(false);

    const Person* key = order.person;
    WeakRef<BaseLiveAction> weakAction(&action);
    WeakRef<RectTransform> weakBubble(&bubble);
    // Shown only while the action runs and nothing covers the house; placed and filled after each frame.
    platform::Observables::EveryLateUpdate()
        .Subscribe([this, key, weakAction, weakBubble](std::int64_t) {
            // Action, bubble and order are looked up again on each frame, as any of them may have
            // gone and the order may have moved within the vector.
            BaseLiveAction* live = weakAction.Get();
            RectTransform* rect = weakBubble.Get();
            Order* current = FindOrder(key);
            if (!live || !rect || !current) return;
            const bool shown = !IsGraphActive() && !HasActivePopup() &&
                               live->ActionState().Value() == people::ActionState::Active;
            // The object is switched only when its visibility changes, not on every frame.
            if (rect->gameObject().activeSelf() != shown) rect->gameObject().SetActive(shown);
            if (!shown) return;
            house::InteractiveObject* object = live->InteractiveObject();
            if (auto* follower = ui::WorldToUIFollower::Instance(); follower && object) {
                follower->RefreshViewPosition(*rect, object->ViewsPoint().position());
                // Added after the follower has placed the bubble in this frame, so the lift counts
                // from the fresh position.
                rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{0, kAboveAnchor});
            }
            const float progress = std::clamp(live->ActionProgress(), 0.0f, 1.0f);
            current->fill->SetFillAmount(progress);
            // Rounds down, so 0.999 still reads 99% and 100% appears only at the full value. The
            // text is rebuilt only when the whole number changes: 0.421 and 0.428 both give 42,
            // while the fill still moves between them.
            const int percent = static_cast<int>(std::floor(progress * 100.0f));
            if (percent != current->shownPercent) {
                current->shownPercent = percent;
                current->label->SetText(std::to_string(percent) + "%");
            }
        })
        .AddTo(*order.disposables);
}

// --- tooltips ----------------------------------------------------------------------------------------------

void PersonInteractiveActionsController::ShowTooltipOnScene(Vector3 scenePoint, const std::string& text) {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
    ui::UIToolTipView* hud = screen ? screen->ToolTipView() : nullptr;
    // Without a game screen and its tooltip view the text is dropped silently.
    if (!hud) return;
    // The HUD's tooltip follows a transform; this one stands at the point in the house.
    GameObject* anchor = tooltipAnchor_.Get();
    // One anchor object serves all scene tooltips; it is created on first use, or again if it has
    // been destroyed.
    if (!anchor) {
        anchor = &GameObject::Create("TooltipScenePoint");
        tooltipAnchor_ = WeakRef<GameObject>(anchor);
    }
    anchor->transform().SetPosition(scenePoint);
    // The view can be a different one than last time. The old one is released first, so that its
    // handler does not stay behind and its place is restored.
    if (hudTooltip_.Get() != hud) {
        ReleaseHudTooltip();
        hudTooltip_ = WeakRef<ui::UIToolTipView>(hud);
        // Back over the HUD's widgets once it has gone, for the tooltips that point at them.
        hudTooltipHidden_ = hud->OnHideAfterShow().Add([this] {
            ui::UIToolTipView* view = hudTooltip_.Get();
            if (!view || hudTooltipPlace_ < 0) return;
            view->transform().SetSiblingIndex(hudTooltipPlace_);
            // Back to -1, meaning the view stands in its own place, so a later hide does not move
            // it.
            hudTooltipPlace_ = -1;
        });
    }
    // Recorded only while the view is in its own place. Say it is sibling 5: the first scene
    // tooltip stores 5 and sends it to 0, and a second one shown before the first hides must keep
    // 5, or the view would be put back at 0.
    if (hudTooltipPlace_ < 0) hudTooltipPlace_ = hud->transform().GetSiblingIndex();
    hud->ShowToolTip(text, &anchor->transform(), true, ui::UIToolTipView::DirectionType::Down, nullptr,
                     kTooltipSeconds, false);
    hud->transform().SetAsFirstSibling();
}

// Detaches from the HUD's view and, if a scene tooltip has it displaced, puts it back where it
// was. With no view held it just resets the fields, so it can be called repeatedly.
void PersonInteractiveActionsController::ReleaseHudTooltip() {
    if (ui::UIToolTipView* view = hudTooltip_.Get()) {
        view->OnHideAfterShow().Remove(hudTooltipHidden_);
        if (hudTooltipPlace_ >= 0) view->transform().SetSiblingIndex(hudTooltipPlace_);
    }
    hudTooltip_.Reset();
    hudTooltipHidden_ = 0;
    hudTooltipPlace_ = -1;
}

void PersonInteractiveActionsController::ShowTooltipOnUi(const RectTransform& anchor,
                                                         const std::string& text) {
    tooltip_.ShowOnUi(anchor, text);
}

}  // namespace hw::life
