/*
 * Shows one starter pack full screen with a panel per day, and switches between the purchase,
 * collect and waiting looks. Show picks the pack, fills the panels and starts the countdown before
 * the base popup appears; once it is shown, the buttons go live, the panels animate and the
 * waiting listeners run. Hide turns the buttons off at once and stops the countdown when the popup
 * has closed. The pack on display is written to the logic's OpenedPack, so a take works on the
 * pack the player sees.
 */
#include "shop/offers/StarterPackOfferFullPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopSettings.h"
#include "shop/StarterPackOfferController.h"
#include "shop/offers/StarterPackPurchaseData.h"
#include "shop/popup/ShopOfferItemView.h"
#include "ui/graphics/UILinerGradient.h"

namespace hw::shop {

namespace {

constexpr platform::Vector2 kItemCellSize{130, 130};

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(platform::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

// The address keeps the ids of popups that exist at the same time apart, so killing one popup's
// tweens leaves another's running.
std::string TweenId(const void* popup) {
    return "StarterPackOfferFullPopup@" + std::to_string(reinterpret_cast<std::uintptr_t>(popup));
}

}  // namespace

// The controller is null until this has run, which is why the methods below check it before use.
void StarterPackOfferFullPopup::Construct(std::shared_ptr<StarterPackOfferController> controller,
                                          std::shared_ptr<core::UIButtonManager> buttons) {
    controller_ = std::move(controller);
    buttons_ = std::move(buttons);
}

// Has to be called before Show, which reads the index while refreshing. The choice lasts until the
// popup is disabled. Returns the popup so that calls can be chained.
StarterPackOfferFullPopup& StarterPackOfferFullPopup::Setup(std::int32_t index) {
    forcedIndex_ = index;
    return *this;
}

// Listeners are kept in order and run once, when the next showing has completed.
void StarterPackOfferFullPopup::OnNextOpen(std::function<void()> listener) {
    nextOpen_.push_back(std::move(listener));
}

bool StarterPackOfferFullPopup::IsOpen() const {
    return gameObject().activeInHierarchy();
}

void StarterPackOfferFullPopup::Show(bool immediately, Callback callback) {
    RefreshPopup();
    SubscribeToPurchaseTimer();
    // The popup may be destroyed before the showing completes. Its own steps are then skipped, but
    // the caller's callback still runs.
    platform::WeakRef<StarterPackOfferFullPopup> self(this);
    ui::BasePopup::Show(immediately, [self, callback] {
        StarterPackOfferFullPopup* popup = self.Get();
        if (popup) {
            popup->SetButtonsInteractable(true);
            popup->AnimateContent();
            std::vector<std::function<void()>> listeners;
            // Swapping empties the list before the calls, so a listener that registers again waits
            // for the next showing and doesn't change the vector being walked.
            listeners.swap(popup->nextOpen_);
            for (auto& listener : listeners)
                if (listener) listener();
        }
        if (callback) callback();
    });
}

void StarterPackOfferFullPopup::Hide(bool immediately, Callback callback) {
    // Blocks further presses while the popup closes; the completion of the next Show turns the
    // buttons on again.
    SetButtonsInteractable(false);
    platform::WeakRef<StarterPackOfferFullPopup> self(this);
    ui::BasePopup::Hide(immediately, [self, callback] {
        // Cleared after closing, so the countdown keeps running while the popup is still visible.
        if (StarterPackOfferFullPopup* popup = self.Get()) popup->purchaseTimerDisposable_.Clear();
        if (callback) callback();
    });
}

void StarterPackOfferFullPopup::SetButtonsInteractable(bool interactable) {
    for (platform::Button* button : {purchaseButton, collectButton, closeButton})
        if (button) button->SetInteractable(interactable);
}

void StarterPackOfferFullPopup::RefreshPopup() {
    StarterPackLogic* logic = controller_ ? controller_->Logic() : nullptr;
    if (logic == nullptr) return;
    // A forced index that names no pack gives null here and falls back to the current pack.
    const StarterPackPurchaseData* pack = forcedIndex_ ? StarterPackLogic::GetPack(*forcedIndex_) : nullptr;
    if (pack == nullptr) pack = logic->CurrentPack;
    if (pack == nullptr) return;
    logic->OpenedPack = pack;
    Initialize(*pack, controller_->CollectDayIndex());
    // For a purchased pack the view state is left as it is; choosing between collecting and
    // waiting isn't done here.
    if (!controller_->IsPurchased()) SetViewState(PopupViewState::Purchase);
}

void StarterPackOfferFullPopup::Initialize(const StarterPackPurchaseData& pack, std::int32_t collectedDays) {
    for (std::size_t day = 0; day < daysData.size(); ++day) {
        DayData& panel = daysData[day];
        if (panel.itemsRoot)
            panel.ItemViews =
                FillOfferItemCells(*panel.itemsRoot, pack.ItemsForDay(static_cast<std::int32_t>(day)),
                                   kItemCellSize, toolTip, buttons_.get());
        if (panel.background) panel.background->SetColor(pack.ItemBackgroundColor);
        if (panel.header) panel.header->SetColor(pack.ItemHeaderBackgroundColor);
        // The count of collected days is compared with a panel index that starts at 0: with 2
        // collected, panels 0 and 1 are complete and panel 2 is open. Counts of -1 and 0 leave
        // every panel open.
        const bool collected = static_cast<std::int32_t>(day) < collectedDays;
        panel.collected = collected;
        SetActive(panel.completedState, collected);
    }
    // The earlier text binding ends before a new one is made, so two packs' descriptions never
    // compete for the label. A pack without a description key leaves the label unbound.
    if (descriptionDisposable_) descriptionDisposable_->Dispose();
    descriptionDisposable_.reset();
    if (DescriptionLabel) {
        DescriptionLabel->SetColor(pack.DescriptionFullscreenColor);
        if (!pack.LocalizedDescriptionFullscreen.empty())
            descriptionDisposable_ = core::TextLabelExtensions::BindTo(
                platform::LocalizedString("ShopTable", pack.LocalizedDescriptionFullscreen),
                DescriptionLabel);
    }
    // The pack's own look: its background ramp, the glow behind it, the header and the pack's picture.
    if (backgroundGradient) backgroundGradient->gradient = pack.BackgroundRamp();
    SetSprite(backGlowImage, pack.BackGlowSprite);
    SetSprite(headerLabelImage, pack.HeaderLabelIcon);
    SetSprite(headerLabelGlareImage, pack.HeaderLabelIcon);
    SetSprite(iconImage, pack.PackIcon);
}

void StarterPackOfferFullPopup::SubscribeToPurchaseTimer() {
    // Showing the popup again would otherwise add a second subscription next to the first.
    purchaseTimerDisposable_.Clear();
    if (!controller_ || controller_->IsPurchased()) return;
    auto write = [this](const core::IReadonlyTimer& timer) {
        if (remainTimeLabel)
            remainTimeLabel->SetText(
                ShopSettings::Instance().ShopTimerFormatter().Format(timer.RemainingTime()));
    };
    // Writes the time at once, so the label doesn't keep old text until the next tick.
    write(controller_->PurchaseTimer());
    controller_->OnTimerUpdate()
        .Subscribe([this, write](const core::IReadonlyTimer* timer) {
            // Checked at each tick because the pack may be bought while the popup is open.
            if (timer && controller_ && !controller_->IsPurchased()) write(*timer);
        })
        .AddTo(purchaseTimerDisposable_);
}

// Sets each part on or off whatever the state was before, so states can follow one another in any
// order.
void StarterPackOfferFullPopup::SetViewState(PopupViewState state) {
    state_ = state;
    const bool purchase = state == PopupViewState::Purchase;
    if (purchaseButton) purchaseButton->gameObject().SetActive(purchase);
    SetActive(purchaseView, purchase);
    SetActive(purchaseGlowView, purchase);
    SetActive(remainTimerRoot, purchase);
    SetActive(collectView, state == PopupViewState::Collect);
    SetActive(timeToCollectView, state == PopupViewState::Timer);
}

void StarterPackOfferFullPopup::UpdateTimer(double secondsLeft) {
    if (TimerLabel)
        TimerLabel->SetText(ShopSettings::Instance().ShopTimerFormatter().Format(
            platform::TimeSpan::FromSeconds(secondsLeft)));
}

// A day out of range gives an empty list. Missing views are skipped, so a position's index need
// not match the view's index in the panel.
std::vector<platform::Vector3> StarterPackOfferFullPopup::GetViewPositionsForDay(
    std::int32_t dayIndex) const {
    std::vector<platform::Vector3> positions;
    if (dayIndex < 0 || static_cast<std::size_t>(dayIndex) >= daysData.size()) return positions;
    for (const ShopOfferItemView* view : daysData[static_cast<std::size_t>(dayIndex)].ItemViews)
        if (view) positions.push_back(view->transform().position());
    return positions;
}

void StarterPackOfferFullPopup::SetDayPackCollected(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= daysData.size()) return;
    DayData& panel = daysData[static_cast<std::size_t>(index)];
    SetActive(panel.completedState, true);
    // The flag goes with the visible mark, because AnimateContent reads it to leave collected
    // panels still.
    panel.collected = true;
}

void StarterPackOfferFullPopup::SetDayPackActive(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= daysData.size()) return;
    SetActive(daysData[static_cast<std::size_t>(index)].completedState, false);
}

// One day panel after the other, those still to collect punch in.
void StarterPackOfferFullPopup::AnimateContent() {
    // Stops a sequence left from an earlier showing, so two of them don't scale the same panels at
    // once.
    platform::TweenManager::KillById(TweenId(this));
    auto sequence = platform::TweenManager::CreateSequence();
    sequence->SetId(TweenId(this));
    sequence->AppendInterval(0.3f);
    for (const DayData& panel : daysData) {
        // Skipping comes before the interval is added, so a collected panel leaves no gap in the
        // sequence. The scaling acts on the parent of the items root, so a root without one is
        // passed over as well.
        if (panel.collected || panel.itemsRoot == nullptr || panel.itemsRoot->parent() == nullptr) continue;
        sequence->Append(platform::TransformTweens::PunchScale(*panel.itemsRoot->parent(), {0.1f, 0.1f, 0.1f},
                                                               0.3f, 2, 1));
        sequence->AppendInterval(0.1f);
    }
}

void StarterPackOfferFullPopup::OnDisable() {
    // A forced pack counts for one showing; the next Show without Setup uses the current pack
    // again.
    forcedIndex_.reset();
    ui::BasePopup::OnDisable();
}

void StarterPackOfferFullPopup::OnDestroy() {
    // The tweens work on the panels and the timer callback captures `this`, so both are stopped
    // before the base class tears the popup down. The controller is also told that it has no popup
    // any more.
    platform::TweenManager::KillById(TweenId(this));
    purchaseTimerDisposable_.Clear();
    if (descriptionDisposable_) descriptionDisposable_->Dispose();
    if (controller_) controller_->SetPopup(nullptr);
    ui::BasePopup::OnDestroy();
}

}  // namespace hw::shop
