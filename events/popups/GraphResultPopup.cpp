/*
 * Fills the card that closes an event, times its close button and hands over to the reward track.
 * SetResultChoice and SetClaimRewardActivity have to run before Initialize, which reads their
 * flags to choose the blocks shown and the height of the panel. Initialize ends by starting the
 * track, and that may pay a reward at once, so calling it again is more than a repaint. A close
 * tap that comes late enough stops the track's countdown and goes through Hide, which drops the
 * chance outcome so the next event starts without one.
 */
#include "events/popups/GraphResultPopup.h"

#include <cstdlib>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "events/popups/EventPopupSettings.h"
#include "events/popups/GraphRewardsViewController.h"
#include "events/popups/PersonStatView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLength.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::events {

namespace {

// Initialize sets the closing deadline on this clock and OnCloseClick compares against it, so both
// must keep using the same source.
double GameTime() {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop != nullptr ? loop->Time() : 0.0;
}

void SetShown(platform::Component* component, bool shown) {
    if (component != nullptr) component->gameObject().SetActive(shown);
}

// The panel sits higher with the reward track, and higher still with the change block.
constexpr float kTrackWithChangeY = 526;
// The track adds 150 and the change block 100: 276 with neither, 376 with the change block, 426
// with the track, 526 with both.
constexpr float kTrackY = 426;
constexpr float kNoTrackWithChangeY = 376;
constexpr float kNoTrackY = 276;

}  // namespace

void GraphResultPopup::Construct(std::shared_ptr<core::MoneyController> money,
                                 std::shared_ptr<core::SoundsManager> sounds,
                                 std::shared_ptr<core::HapticManager> haptics) {
    money_ = std::move(money);
    sounds_ = std::move(sounds);
    haptics_ = std::move(haptics);
}

// The button is remembered in listenedButton_, so the listener is later removed from the very
// button it was added to, even if closeButton has been pointed elsewhere.
void GraphResultPopup::Awake() {
    BasePopup::Awake();
    if (closeButton != nullptr) {
        listenedButton_ = closeButton;
        closeListener_ = closeButton->onClick().AddListener([this] { OnCloseClick(); });
    }
}

void GraphResultPopup::OnDestroy() {
    // The listener captures a bare this and must not stay on the button after the popup is gone.
    if (listenedButton_ != nullptr) listenedButton_->onClick().RemoveListener(closeListener_);
    listenedButton_ = nullptr;
}

void GraphResultPopup::Initialize(int personId, const std::string& textArea, const PersonChangeData& initData,
                                  const PersonChangeData& currentData, const std::string& messageToShow) {
    if (personPreviewView != nullptr) {
        personPreviewView->Initialize(personId);
        personPreviewView->Show();
    }
    // Opened at 12.0 with a delay of 1.0, the card accepts a close tap from 13.0 on.
    closingDelayTimer_ = GameTime() + closeButtonDelay;

    if (messageLabel != nullptr) messageLabel->SetText(textArea);
    if (messageRoot != nullptr) {
        // A text of 70 still gets the 164 box, one of 71 gets 220; the width is left as authored.
        const float height =
            platform::TextLength(textArea) <= kShortMessageLength ? kShortMessageHeight : kLongMessageHeight;
        messageRoot->SetSizeDelta({messageRoot->sizeDelta().x, height});
    }
    ShowActiveCategoryHeader(categoryLabel, headerImage, categoryIcon);

    if (healthStatView != nullptr) healthStatView->Initialize(personId, initData.health, currentData.health);
    if (intellectStatView != nullptr)
        intellectStatView->Initialize(personId, initData.intellect, currentData.intellect);
    if (happinessStatView != nullptr)
        happinessStatView->Initialize(personId, initData.happiness, currentData.happiness);

    // Read before the track is initialised below, so a money reward paid by the track on this card
    // is not part of the amount shown.
    const bool hasMoney = ShowMoney();
    const bool hasMessage = !messageToShow.empty();
    if (changeMessageLabel != nullptr) {
        changeMessageLabel->gameObject().SetActive(hasMessage);
        changeMessageLabel->SetText(messageToShow);
    }
    // The parent holds the outcome block, so without a chance step the whole block goes, not just
    // the two results inside it.
    if (goodResultRoot != nullptr && goodResultRoot->transform().parent() != nullptr)
        goodResultRoot->transform().parent()->gameObject().SetActive(hasChance_);
    SetShown(goodResultRoot, hasChance_ && goodResult_);
    SetShown(badResultRoot, hasChance_ && !goodResult_);
    const bool hasChange = hasMoney || hasMessage;
    SetShown(changeRoot, hasChange);

    // Skipped when rewards are off, so no countdown starts and nothing is claimed for this event.
    if (canClaimRewards_ && graphRewardsViewController != nullptr)
        graphRewardsViewController->Initialize(personId);
    const float y = canClaimRewards_ ? (hasChange ? kTrackWithChangeY : kTrackY)
                                     : (hasChange ? kNoTrackWithChangeY : kNoTrackY);
    if (viewPopup != nullptr) viewPopup->SetAnchoredPosition({viewPopup->anchoredPosition().x, y});
}

// The event's money so far, flown to the HUD once the card is open (saved only when the event ends).
bool GraphResultPopup::ShowMoney() {
    // Zero hides the label and reports no change. The sign is written apart from the absolute
    // value, so -250 reads "-250$" and 250 reads "+250$".
    const std::int32_t amount = money_ ? money_->GraphMoney() : 0;
    if (moneyLabel != nullptr) {
        moneyLabel->gameObject().SetActive(amount != 0);
        moneyLabel->SetText(platform::Format("{0}{1}$", amount > 0 ? "+" : "-", std::abs(amount)));
        moneyLabel->SetColor(amount > 0 ? positiveValueColor : negativeValueColor);
    }
    if (amount == 0) return false;
    // The id is known only once SubscribeOnOpen has returned, yet the callback needs it to
    // unsubscribe itself. The shared holder bridges that, and the flight then runs for one
    // opening, not for each later one.
    auto openId = std::make_shared<EventId>();
    platform::WeakRef<GraphResultPopup> self(this);
    *openId = SubscribeOnOpen([self, openId] {
        GraphResultPopup* popup = self.Get();
        if (popup == nullptr) return;
        popup->UnsubscribeOnOpen(*openId);
        const platform::Vector3 from =
            popup->moneyLabel != nullptr ? popup->moneyLabel->transform().position() : platform::Vector3{};
        if (popup->money_) popup->money_->VisualizeGraphMoney(from);
    });
    return true;
}

void GraphResultPopup::SetResultChoice(bool goodResult) {
    goodResult_ = goodResult;
    hasChance_ = true;
}

// Hide does not reset this flag, so it holds for later cards until it is set again.
void GraphResultPopup::SetClaimRewardActivity(bool isActive) {
    canClaimRewards_ = isActive;
    if (graphRewardsViewController != nullptr) graphRewardsViewController->ChangeActivity(isActive);
}

// Taps during the delay are ignored silently.
void GraphResultPopup::OnCloseClick() {
    if (GameTime() < closingDelayTimer_) return;
    if (sounds_) (void)sounds_->PlaySound(core::SoundContainer::Instance().PopupClose);
    if (haptics_) haptics_->PlayHaptic(core::HapticTypes::Selection);
    // A countdown left running would reach HandleRewards and pay a reward with the card already
    // closed.
    if (graphRewardsViewController != nullptr) graphRewardsViewController->StopTimer();
    Hide(false);
}

void GraphResultPopup::Hide(bool immediately, Callback callback) {
    hasChance_ = false;
    if (personPreviewView != nullptr) personPreviewView->Hide();
    BasePopup::Hide(immediately, std::move(callback));
}

}  // namespace hw::events
