/*
 * Dresses one answer button for the kind of answer it gets and turns a tap into a paid pick. Init
 * resets the look, chooses the video, hard-currency or plain branch and stores the callback; a tap
 * then goes through OnButtonClick, which takes the payment and ends in Select. The stored callback
 * doubles as the open/closed state: while it is empty, taps do nothing. Payments that finish later
 * hold the view through a WeakRef, so a view destroyed in the meantime is not touched.
 */
#include "events/popups/QuestionAnswerButtonView.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/feedback/UIButtonManager.h"
#include "events/GoButtonRvOptionService.h"
#include "events/popups/HardCurrencyView.h"
#include "events/popups/QuestionAnswerChanceView.h"
#include "events/popups/QuestionAnswerMoneyView.h"
#include "events/popups/RvAnswerMiniPopup.h"
#include "events/popups/RvAvailability.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/AdsSource.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"

namespace hw::events {

namespace {

void SetShown(platform::Component* component, bool shown) {
    if (component != nullptr) component->gameObject().SetActive(shown);
}

void SetLabel(platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void QuestionAnswerButtonView::OnDestroy() {
    // The listener captures a raw this, so it must leave the button before the view is gone.
    if (listenedButton_ != nullptr) listenedButton_->onClick().RemoveListener(clickListener_);
    listenedButton_ = nullptr;
    onSelect_ = nullptr;
}

void QuestionAnswerButtonView::Init(const AnswerData& answerData, SelectCallback onSelect) {
    // Init can run again for another answer. The listener is added just the first time, otherwise
    // one tap would run OnButtonClick once per Init.
    if (listenedButton_ == nullptr && button != nullptr) {
        listenedButton_ = button;
        clickListener_ = button->onClick().AddListener([this] { OnButtonClick(); });
    }
    // Everything optional is switched off first, so a reused button keeps no background or badge
    // from its previous answer.
    SetShown(rvBackImage, false);
    SetShown(noRvBackImage, false);
    SetShown(hardCurrencyBackImage, false);
    if (questionAnswerMoneyView != nullptr) questionAnswerMoneyView->SetActivity(false);
    if (questionAnswerChanceView != nullptr) questionAnswerChanceView->SetActivity(false);
    isHardCurrencyAnswer_ = false;
    hardCurrencyCost_ = 0;

    isRvAnswer_ = answerData.isRv;
    isHardCurrencyAnswer_ = answerData.hardCurrencyAnswerData.has_value();
    if (questionAnswerHardView != nullptr) questionAnswerHardView->SetActivity(isHardCurrencyAnswer_);

    if (questionAnswerChanceView != nullptr) {
        if (answerData.chanceAnswerData) {
            questionAnswerChanceView->SetActivity(true);
            questionAnswerChanceView->SetData(*answerData.chanceAnswerData);
        } else if (isRvAnswer_) {
            // A video answer without chance data still gets the badge, as a certain 100% with no
            // stat icon.
            questionAnswerChanceView->SetActivity(true);
            questionAnswerChanceView->SetData(ChanceAnswerData{100, core::StatType::None});
        }
    }
    if (questionAnswerMoneyView != nullptr && answerData.moneyAnswerData) {
        questionAnswerMoneyView->SetActivity(true);
        questionAnswerMoneyView->SetData(answerData.moneyAnswerData->moneyType,
                                         answerData.moneyAnswerData->count);
    }

    // Video is tested before hard currency, here and in OnButtonClick. An answer carrying both is
    // therefore handled as a video answer, and its hardCurrencyCost_ stays 0.
    if (isRvAnswer_) {
        SetLabel(rvLabel, answerData.text);
        SetLabel(noRvLabel, answerData.text);
        SetShown(backImage, false);
        const services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
        const services::RewardVideoController* videos = services::RewardVideoController::Instance();
        // The look is taken once from the current values. The tap asks again through CanBePicked,
        // so payment does not depend on what was drawn here.
        RefreshRvAvailability(videos && videos->IsRvAvailable().Value(),
                              tickets && tickets->TicketsAvailable().Value());
    } else if (isHardCurrencyAnswer_) {
        const int price = answerData.hardCurrencyAnswerData->count;
        // The badge gets the price as a negative amount, while the cost is kept positive for the
        // balance check: a price of 30 is shown from -30 and spent as 30.
        if (questionAnswerHardView != nullptr) questionAnswerHardView->SetData(-price);
        hardCurrencyCost_ = price;
        SetLabel(hardCurrencyLabel, answerData.text);
        SetShown(hardCurrencyBackImage, true);
        SetShown(backImage, false);
        SetShown(rvBackImage, false);
    } else {
        SetShown(backImage, true);
        SetShown(rvBackImage, false);
        SetLabel(label, answerData.text);
    }
    onSelect_ = std::move(onSelect);
}

void QuestionAnswerButtonView::Disable() {
    // The click listener stays on the button. The empty callback alone makes OnButtonClick return
    // at once and CanBePicked answer false.
    onSelect_ = nullptr;
}

void QuestionAnswerButtonView::RefreshRvAvailability(bool rvAvailable, bool ticketAvailable) {
    // The authored icon size is remembered before the first resize, with 0 by 0 meaning not yet
    // read. Read any later, it could be the ticket size, and the video icon would never get its
    // own size back.
    if (rvImageRectTransform != nullptr && rvImageSize_.x == 0 && rvImageSize_.y == 0)
        rvImageSize_ = rvImageRectTransform->sizeDelta();
    if (rvImage != nullptr) rvImage->SetSprite(ticketAvailable ? adsSkipTicketSprite : rvSprite);
    if (rvImageRectTransform != nullptr)
        rvImageRectTransform->SetSizeDelta(ticketAvailable ? adsSkipTicketImageSize : rvImageSize_);
    const bool available = rvAvailable || ticketAvailable;
    SetShown(rvBackImage, available);
    SetShown(noRvBackImage, !available);
    if (questionAnswerMoneyView != nullptr) questionAnswerMoneyView->SetRvAvailable(available);
    if (questionAnswerChanceView != nullptr) questionAnswerChanceView->SetRvAvailable(available);
}

void QuestionAnswerButtonView::Select() {
    if (onSelect_) {
        // Called through a copy, because the callback may call Disable or Init on this view and so
        // replace onSelect_ while it is still running.
        SelectCallback callback = onSelect_;
        callback();
    }
}

bool QuestionAnswerButtonView::CanBePicked() const {
    // Plain and hard-currency answers need just the callback. A short balance does not count
    // against them here; PayWithHardCurrency deals with it.
    return onSelect_ && (!isRvAnswer_ || CanPayRv() || HasHardCurrencyChoice());
}

// A ticket pays first; otherwise a video that is ready.
bool QuestionAnswerButtonView::CanPayRv() const {
    return TicketAvailable() || VideoAvailable();
}

std::string QuestionAnswerButtonView::RvUnavailableReason() const {
    return NoVideoReason();
}

// The answer is picked once paid: at once for a ticket, after the video only when it was watched.
void QuestionAnswerButtonView::PayRv() {
    if (services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
        tickets && tickets->TicketsAvailable().Value()) {
        tickets->UseTicket(services::AdsSource::Question, transform().position(), false);
        Select();
        return;
    }
    services::RewardVideoController* videos = services::RewardVideoController::Instance();
    if (!videos) return;
    // The video ends long after this call returns, and the popup may be gone by then.
    platform::WeakRef<QuestionAnswerButtonView> self(this);
    videos->TryShowRewardVideo(QuestionAnswerButtonView::kVideoPlacement, [self](bool rewarded) {
        QuestionAnswerButtonView* view = self.Get();
        if (rewarded && view) view->Select();
    });
}

// With the hard-currency choice switched on, a video answer opens the choice instead of the video.
bool QuestionAnswerButtonView::OpenHardCurrencyChoice() {
    const GoButtonRvOptionService* service = GoButtonRvOptionService::Instance();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    if (service == nullptr || !service->IsFeatureEnabled() || popups == nullptr) return false;
    // Checked before the click feedback, so a popup that does not exist gives no haptic and the
    // tap falls through to the ordinary video path. False means that the caller must go on
    // handling the tap.
    if (popups->GetPopup<RvAnswerMiniPopup>() == nullptr) return false;
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
        buttons->OnClick(&transform(), nullptr, core::HapticTypes::MediumImpact);
    RvAnswerMiniPopup* choice = popups->ShowPopup<RvAnswerMiniPopup>();
    if (choice == nullptr) return false;
    platform::WeakRef<QuestionAnswerButtonView> self(this);
    choice->Init([self] {
        if (QuestionAnswerButtonView* view = self.Get()) view->Select();
    });
    return true;
}

// Repeats the conditions of OpenHardCurrencyChoice without showing anything, so the two must
// change together. If they drift apart, CanBePicked promises a choice that the tap does not open.
bool QuestionAnswerButtonView::HasHardCurrencyChoice() const {
    const GoButtonRvOptionService* service = GoButtonRvOptionService::Instance();
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    return service != nullptr && service->IsFeatureEnabled() && popups != nullptr &&
           popups->GetPopup<RvAnswerMiniPopup>() != nullptr;
}

void QuestionAnswerButtonView::OnButtonClick() {
    if (!onSelect_) return;
    // Comes before the CanBePicked check: with the choice on offer, a video answer opens it even
    // when a ticket or a video could pay directly.
    if (isRvAnswer_ && OpenHardCurrencyChoice()) return;
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    if (!CanBePicked()) {
        // The tap is rejected and the answer stays open; a video answer says why.
        if (buttons != nullptr) buttons->OnInvalidClick();
        if (isRvAnswer_) ShowNoVideoReason(toolTipRoot);
        return;
    }
    if (isRvAnswer_) {
        PayRv();
        return;
    }
    if (isHardCurrencyAnswer_) {
        PayWithHardCurrency();
        return;
    }
    // Without the button manager the pick is made directly; with it, Select is handed over as the
    // click's callback.
    if (buttons == nullptr) {
        Select();
        return;
    }
    buttons->OnClick(
        &transform(), [this] { Select(); }, core::HapticTypes::Selection);
}

// Paid at the tap; a short balance starts the not-enough flow instead, whose refill taps the answer again.
void QuestionAnswerButtonView::PayWithHardCurrency() {
    core::HardCurrencyController* hardCurrency = core::HardCurrencyController::Instance();
    const platform::Vector3 at = transform().position();
    // A missing controller is treated like a short balance. With a cost of 50 and a balance of 30
    // the flow starts and nothing is spent; its callback goes back through OnButtonClick, so the
    // balance is compared again and a refill that is still too small starts the flow once more.
    if (hardCurrency == nullptr || hardCurrency->Amount().Value() < hardCurrencyCost_) {
        if (core::INotEnoughFlow* flow = core::INotEnoughFlow::Instance()) {
            platform::WeakRef<QuestionAnswerButtonView> self(this);
            flow->CheckAndProcess(hardCurrencyCost_, at, [self] {
                if (QuestionAnswerButtonView* view = self.Get()) view->OnButtonClick();
            });
        }
        return;
    }
    // A refused spend leaves the answer open and unpicked.
    if (!hardCurrency->Spend(hardCurrencyCost_, core::HardCurrencySource::Question, at, false)) return;
    Select();
}

}  // namespace hw::events
