/*
 * Puts one card at a time over a person or object and takes it away again. The public methods hand
 * a fill function to Show, which ends the previous card, creates and fills the next, subscribes to
 * what moves, hides or ends it, and starts its fade-in. The fade-in's callback starts a timer, the
 * timer starts the fade-out, and the fade-out's callback ends in Complete. Complete is also the
 * early way out, when a new change comes, the target goes or the person leaves the house.
 */
#include "hud/StatChangeVisualController.h"

#include "core/events/IGraphActivity.h"
#include "hud/StatChangeView.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/StatsSettings.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::hud {

using platform::Vector3;

namespace {
// The card floats this far above its target's feet.
constexpr float kRaise = 2.0f;
}  // namespace

StatChangeVisualController::StatChangeVisualController(
    std::shared_ptr<ui::WorldToUIFollower> follower, std::shared_ptr<ui::PopupManager> popupManager,
    std::shared_ptr<core::IGraphActivity> graphs, std::shared_ptr<people::HousePeopleContainer> housePeople)
    : follower_(follower.get()),
      popupManager_(popupManager.get()),
      graphs_(std::move(graphs)),
      housePeople_(housePeople.get()),
      self_(std::make_shared<StatChangeVisualController*>(this)) {
    Publish(this);
}

StatChangeVisualController::~StatChangeVisualController() {
    Dispose();
}

void StatChangeVisualController::ShowChange(people::Person& person, core::StatType statType, int oldStatValue,
                                            int newStatValue) {
    if (oldStatValue == newStatValue) {
        Complete();
        return;
    }
    const std::string sprite = ui::StatsSettings::Instance().GetSprite(statType);
    // The lambda captures the locals by reference, which holds because Show calls it before
    // returning and does not keep it.
    Show(person.transform(), &person,
         [&](StatChangeView& view) { view.Initialize(statType, oldStatValue, newStatValue, sprite); });
}

void StatChangeVisualController::ShowMoneyChange(platform::Transform& target,
                                                 const platform::LocalizedString& label, int addValue,
                                                 bool rvState) {
    const std::string& icon = ui::StatsSettings::Instance().MoneyIcon;
    // With no person given, Show adds no removal listener; the card is tied to the target alone.
    Show(target, nullptr, [&](StatChangeView& view) { view.Initialize(label, icon, addValue, rvState); });
}

void StatChangeVisualController::ShowTrophyScoreChange(platform::Transform& target,
                                                       const platform::LocalizedString& label, int addValue,
                                                       bool rvState) {
    const std::string& icon = ui::StatsSettings::Instance().TrophyScoreIcon;
    Show(target, nullptr, [&](StatChangeView& view) { view.Initialize(label, icon, addValue, rvState); });
}

void StatChangeVisualController::Show(platform::Transform& target, people::Person* person, const Fill& fill) {
    if (disposed_) return;
    // Comes before the follower check, so the old card goes even when there is nowhere to put a
    // new one.
    Complete();
    ui::WorldToUIFollower* follower = follower_.Get();
    if (!follower || !follower->viewRoot) return;  // no interface over the house to float in
    StatChangeView& view = StatChangeView::Create(*follower->viewRoot);
    fill(view);
    statChangeView_ = &view;
    activePerson_ = person;
    target_ = &target;
    autoHideAfterShow_.Dispose();
    view.Hide(true);
    disposables_.Clear();

    // Places the card at once; the subscription alone would leave it where it was created until
    // the next late update.
    RefreshPosition();
    platform::Observables::EveryLateUpdate()
        .Subscribe([this](std::int64_t) { RefreshPosition(); })
        .AddTo(disposables_);
    if (ui::PopupManager* popups = popupManager_.Get())
        popups->HasActivePopup().Subscribe([this](bool) { ApplyVisibility(); }).AddTo(disposables_);
    if (graphs_) graphs_->IsGraphActive().Subscribe([this](bool) { ApplyVisibility(); }).AddTo(disposables_);
    if (person) {
        if (people::HousePeopleContainer* housePeople = housePeople_.Get()) {
            // A person can leave the house while the transform still exists, which RefreshPosition
            // would not notice.
            removalListener_ = housePeople->OnRemovePersonFromHouse().Add([this](people::Person* removed) {
                if (removed && removed == activePerson_.Get()) Complete();
            });
            listeningToRemoval_ = true;
        }
    }

    ApplyVisibility();
    std::weak_ptr<StatChangeVisualController*> self = self_;
    platform::WeakRef<StatChangeView> shown = &view;
    // If card B replaces card A before A's fade-in reports, `shown` is A and statChangeView_ is B,
    // so A's callback does not start a timer for B.
    view.Show(false, [self, shown] {
        auto alive = self.lock();
        if (alive && shown.Get() && (*alive)->statChangeView_.Get() == shown.Get()) (*alive)->StartAutoHide();
    });
}

// The wait counts from the end of the fade-in. It keeps running while ApplyVisibility holds the
// card at scale 0, so a card can run out behind a popup.
void StatChangeVisualController::StartAutoHide() {
    std::weak_ptr<StatChangeVisualController*> self = self_;
    const double wait = ui::StatsSettings::Instance().ShowDuration;
    autoHideAfterShow_ = platform::Observables::Timer(wait).Subscribe([self](platform::Unit) {
        auto alive = self.lock();
        if (!alive) return;
        StatChangeVisualController& controller = **alive;
        StatChangeView* view = controller.statChangeView_.Get();
        if (!view) return;
        platform::WeakRef<StatChangeView> hiding = view;
        // The card stays current while it fades out: it still follows its target, and a new change
        // can cut it short through Complete.
        view->Hide(false, [self, hiding] {
            auto stillAlive = self.lock();
            if (stillAlive && hiding.Get() && (*stillAlive)->statChangeView_.Get() == hiding.Get())
                (*stillAlive)->Complete();
        });
    });
}

// Runs once from Show and then on every late update. A target at (1, 0, 4) puts the card at the
// screen place of (1, 2, 4); a target that is gone ends the card.
void StatChangeVisualController::RefreshPosition() {
    StatChangeView* view = statChangeView_.Get();
    if (!view) return;
    platform::Transform* target = target_.Get();
    if (!target) {
        Complete();
        return;
    }
    ui::WorldToUIFollower* follower = follower_.Get();
    if (!follower || !view->RectTransform) return;
    follower->RefreshViewPosition(*view->RectTransform, target->position() + Vector3{0, kRaise, 0});
}

// Reads both sources afresh instead of taking the value that woke it, since either one alone keeps
// the card at scale 0. When a popup closes during an event, eventPlays is still true and the scale
// stays 0.
void StatChangeVisualController::ApplyVisibility() {
    StatChangeView* view = statChangeView_.Get();
    if (!view) return;
    const bool eventPlays = graphs_ && graphs_->IsGraphActive().Value();
    const ui::PopupManager* popups = popupManager_.Get();
    const bool popupOpen = popups && popups->HasActivePopup().Value();
    const float scale = eventPlays || popupOpen ? 0.0f : 1.0f;
    view->transform().SetLocalScale({scale, scale, scale});
}

// The flag makes repeated calls harmless: Complete runs before each new card, often with no
// listener added.
void StatChangeVisualController::StopListeningToRemoval() {
    if (!listeningToRemoval_) return;
    listeningToRemoval_ = false;
    if (people::HousePeopleContainer* housePeople = housePeople_.Get())
        housePeople->OnRemovePersonFromHouse().Remove(removalListener_);
}

// Works with no card on screen too. The timer and subscriptions go first, so none of them acts on
// a card being destroyed; Clear leaves disposables_ ready for the next card.
void StatChangeVisualController::Complete() {
    autoHideAfterShow_.Dispose();
    StopListeningToRemoval();
    disposables_.Clear();
    if (StatChangeView* view = statChangeView_.Get()) {
        view->Hide(true);
        platform::GameObject::Destroy(&view->gameObject());
    }
    statChangeView_.Reset();
    activePerson_.Reset();
    target_.Reset();
}

// Runs once, whether called directly or from the destructor. Setting disposed_ makes later Show
// calls return at once, and dropping self_ makes lock() fail in callbacks still pending.
void StatChangeVisualController::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    Withdraw(this);
    autoHideAfterShow_.Dispose();
    if (StatChangeView* view = statChangeView_.Get()) platform::GameObject::Destroy(&view->gameObject());
    statChangeView_.Reset();
    StopListeningToRemoval();
    disposables_.Dispose();
    self_.reset();
}

}  // namespace hw::hud
