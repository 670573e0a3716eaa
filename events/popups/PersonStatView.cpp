/*
 * Draws one stat as a two-layer bar with a percentage and a coloured difference, and can offer a
 * paid boost for it. Both Initialize overloads go through Show, which restarts the animation; the
 * one with a person may also show the boost button. A click on that button takes a ticket or a
 * video and ends in Boost, which changes the stored stat and calls Initialize again with the old
 * and new values. Callbacks that may run later hold weak references, since the view can be
 * destroyed before them.
 */
#include "events/popups/PersonStatView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "core/settings/StatTypeToLocalizedName.h"
#include "events/popups/RvAvailability.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonStatsData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/AdsSource.h"
#include "services/ads/RewardVideoController.h"
#include "ui/views/StatsSettings.h"

namespace hw::events {

namespace {

// Clamping keeps each channel to two hex digits, so six characters and the terminator fit the
// buffer. A channel of 0.2 becomes 51, written "33".
std::string HexRgb(platform::Color color) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

void SetFill(platform::Image* fill, float amount) {
    if (fill != nullptr) fill->SetFillAmount(amount);
}

// Gives null when the container of people, the person or the record is missing, so callers test
// one pointer.
std::shared_ptr<people::AllPersonData> PersonData(int personId) {
    people::AllPeopleDataContainer* people = people::AllPeopleDataContainer::Instance();
    auto container = people != nullptr ? people->GetPersonDataContainer(personId) : nullptr;
    return container ? container->AllPersonData() : nullptr;
}

// Types other than these three read as 0.
int StatOf(const people::PersonStatsData& stats, core::StatType type) {
    switch (type) {
        case core::StatType::Health:
            return stats.health;
        case core::StatType::Intellect:
            return stats.intellect;
        case core::StatType::Happiness:
            return stats.happiness;
        default:
            return 0;
    }
}

}  // namespace

// Boost also comes through here, so the button is judged again against the raised value.
void PersonStatView::Initialize(int personId, int oldValue, int newValue) {
    personId_ = personId;
    Show(oldValue, newValue);
    if (hasBoost) ShowBoostButton(newValue);
}

// Shows a stat without a person: the id is reset and both boost buttons are hidden, whatever
// hasBoost says.
void PersonStatView::Initialize(core::StatType type, int oldValue, int newValue) {
    statType = type;
    personId_ = 0;
    Show(oldValue, newValue);
    if (boostButton != nullptr) boostButton->gameObject().SetActive(false);
    if (noRvBoostButton != nullptr) noRvBoostButton->gameObject().SetActive(false);
}

void PersonStatView::KillTweens() {
    // Works because the tweens started in Show have this view set as their target.
    platform::TweenManager::KillAll(this);
}

// Small changes are drawn from a wider start, so they can be seen.
void PersonStatView::Show(int oldValue, int newValue) {
    KillTweens();
    const int difference = std::abs(newValue - oldValue);
    // A change of up to 5 gets a lead-in of twice its size. From 50 to 53 the lead-in is 6, so the
    // bar starts at 44; a change of 6 would give 12, above the limit of 10, and gets none.
    const int leadIn = 2 * difference <= 10 ? 2 * difference : 0;
    platform::WeakRef<PersonStatView> self(this);
    auto fillOf = [self](bool front) -> platform::Image* {
        PersonStatView* view = self.Get();
        return view == nullptr ? nullptr : front ? view->frontProgressFill : view->backProgressFill;
    };
    auto tweenFill = [this, fillOf](bool front, float from, float to) {
        // The starting fill is set at once, so the bar does not show its previous amount until the
        // tween's first update.
        SetFill(fillOf(front), from);
        platform::TweenManager::To<float>(
            [fillOf, front] {
                platform::Image* fill = fillOf(front);
                return fill != nullptr ? fill->fillAmount() : 0.0f;
            },
            [fillOf, front](float v) { SetFill(fillOf(front), v); }, to, kTweenSeconds)
            ->SetTarget(this);
    };
    // On a gain the front layer stays at the start while the back one grows to the new value. On a
    // loss the back layer stays at the old value and the front one shrinks: from 50 to 47 it runs
    // from 0.50 to 0.41, the lead-in being taken off the end. The lower limit of 0 keeps the fill
    // from going negative.
    if (newValue > oldValue) {
        const float start = static_cast<float>(std::max(oldValue - leadIn, 0)) / 100.0f;
        SetFill(frontProgressFill, start);
        tweenFill(false, start, static_cast<float>(newValue) / 100.0f);
    } else if (newValue < oldValue) {
        SetFill(backProgressFill, static_cast<float>(oldValue) / 100.0f);
        tweenFill(true, static_cast<float>(oldValue) / 100.0f,
                  static_cast<float>(std::max(newValue - leadIn, 0)) / 100.0f);
    } else {
        SetFill(frontProgressFill, static_cast<float>(oldValue) / 100.0f);
        SetFill(backProgressFill, static_cast<float>(oldValue) / 100.0f);
    }
    ShowLabel(oldValue, newValue);

    if (progressPercentLabel != nullptr) {
        progressPercentLabel->SetText(platform::Format("{0}%", oldValue));
        if (newValue != oldValue) {
            // The tween reads its progress from this shared number and not from the label, whose
            // text is rounded. Both lambdas keep it alive after Show returns.
            auto shown = std::make_shared<float>(static_cast<float>(oldValue));
            platform::WeakRef<platform::Text> label(progressPercentLabel);
            platform::TweenManager::To<float>(
                [shown] { return *shown; },
                [shown, label](float v) {
                    *shown = v;
                    if (platform::Text* text = label.Get())
                        text->SetText(platform::Format("{0}%", static_cast<int>(std::lround(v))));
                },
                static_cast<float>(newValue), kTweenSeconds)
                ->SetTarget(this);
        }
    }

    // The look is chosen by the final value and changes at once, while the fill is still moving.
    // 68 is good, 34 to 67 normal, 33 and below bad.
    const bool good = newValue > 67;
    const bool normal = !good && newValue > 33;
    if (frontProgressFill != nullptr)
        frontProgressFill->SetSprite(good ? frontGoodSprite : normal ? frontNormalSprite : frontBadSprite);
    if (backProgressFill != nullptr)
        backProgressFill->SetSprite(good ? backGoodSprite : normal ? backNormalSprite : backBadSprite);
}

void PersonStatView::ShowLabel(int oldValue, int newValue) {
    // The old binding goes first; left alive, it would write the previous suffix back on a
    // language change.
    if (nameBinding_) nameBinding_->Dispose();
    nameBinding_.reset();
    if (statLabel == nullptr) return;
    const std::optional<platform::LocalizedString> name =
        core::StatTypeToLocalizedName::Instance().GetData(statType);
    std::string suffix = ":";
    if (newValue > oldValue)
        suffix = platform::Format(":<color=#{0}> +{1}", HexRgb(differentPositiveColor), newValue - oldValue);
    else if (newValue < oldValue)
        suffix = platform::Format(":<color=#{0}> -{1}", HexRgb(differentNegativeColor), oldValue - newValue);
    platform::WeakRef<platform::Text> label(statLabel);
    // Follows the language: the name is rendered again when it changes.
    auto handler = [label, suffix](const std::string& text) {
        if (platform::Text* target = label.Get()) target->SetText(text + suffix);
    };
    // With no localized name the enum's own name is written once and does not follow the language.
    if (name)
        nameBinding_ = core::TextLabelExtensions::BindTo(*name, handler, true);
    else
        handler(std::string(core::EnumName(statType)));
}

void PersonStatView::ShowBoostButton(int newValue) {
    const ui::StatsSettings::StatBoostData* boost = ui::StatsSettings::Instance().GetStatBoostData(statType);
    // The limit is exclusive: with a minimum of 40 the button shows at 39 and is hidden at 40.
    const bool shown = boost != nullptr && newValue < boost->minValueToIncrement;
    if (boostButton != nullptr) {
        boostButton->gameObject().SetActive(shown);
        // Undoes the lock set by OnBoostClick when a successful boost leads back here.
        boostButton->SetInteractable(true);
    }
    if (!shown) {
        if (noRvBoostButton != nullptr) noRvBoostButton->gameObject().SetActive(false);
        return;
    }
    // Has to follow SetActive, because RefreshBoostLook returns early while the button is
    // inactive.
    RefreshBoostLook();
}

void PersonStatView::OnEnable() {
    // The click listener is added once and stays through disabling until OnDestroy, whereas the
    // availability subscriptions are made anew on each enable.
    if (boostButton != nullptr && listenedButton_ == nullptr) {
        listenedButton_ = boostButton;
        clickListener_ = boostButton->onClick().AddListener([this] { OnBoostClick(); });
    }
    if (!hasBoost || boostButton == nullptr) return;
    // The icon and the look follow the tickets and the videos while the bar is shown.
    platform::WeakRef<PersonStatView> self(this);
    // The delivered value is ignored: either source triggers a full refresh that asks for both
    // availabilities, so one handler serves two subscriptions.
    auto refresh = [self](auto) {
        if (PersonStatView* view = self.Get()) view->RefreshBoostLook();
    };
    if (services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance())
        availability_.Add(tickets->TicketsAvailable().Subscribe(refresh));
    if (services::RewardVideoController* videos = services::RewardVideoController::Instance())
        availability_.Add(videos->IsRvAvailable().Subscribe(refresh));
}

void PersonStatView::OnDisable() {
    availability_.Clear();
}

void PersonStatView::OnDestroy() {
    KillTweens();
    availability_.Clear();
    if (nameBinding_) nameBinding_->Dispose();
    nameBinding_.reset();
    // Removed through the remembered button, so it reaches the one that was listened to even if
    // boostButton was reassigned.
    if (listenedButton_ != nullptr) listenedButton_->onClick().RemoveListener(clickListener_);
    listenedButton_ = nullptr;
}

void PersonStatView::RefreshBoostLook() {
    if (boostButton == nullptr || !boostButton->gameObject().activeSelf()) return;
    const bool ticket = TicketAvailable();
    // The video icon's size is remembered before the ticket size can overwrite it; a size of 0 by
    // 0 counts as not yet remembered.
    if (rvImageRectTransform != nullptr && rvImageSize_.x == 0 && rvImageSize_.y == 0)
        rvImageSize_ = rvImageRectTransform->sizeDelta();
    if (rvImage != nullptr) rvImage->SetSprite(ticket ? adsSkipTicketSprite : rvSprite);
    if (rvImageRectTransform != nullptr)
        rvImageRectTransform->SetSizeDelta(ticket ? adsSkipTicketImageSize : rvImageSize_);
    // The second button appears only while neither a ticket nor a video is available.
    if (noRvBoostButton != nullptr) noRvBoostButton->gameObject().SetActive(!ticket && !VideoAvailable());
}

// A ticket pays at once; else a watched video; else the reason why neither can.
void PersonStatView::OnBoostClick() {
    if (boostButton == nullptr) return;
    // Locked until the outcome is known, so a second click cannot start another payment.
    boostButton->SetInteractable(false);
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    platform::WeakRef<PersonStatView> self(this);
    if (TicketAvailable()) {
        auto useTicket = [self] {
            PersonStatView* view = self.Get();
            if (view == nullptr) return;
            if (services::AdsSkipTicketsController* tickets =
                    services::AdsSkipTicketsController::Instance()) {
                const platform::Vector3 from =
                    view->rvImage != nullptr ? view->rvImage->transform().position() : platform::Vector3{};
                tickets->UseTicket(services::AdsSource::PersonStat, from, false);
            }
            view->Boost();
        };
        if (buttons != nullptr)
            buttons->OnClick(*boostButton, useTicket, core::HapticTypes::Selection);
        else
            useTicket();
        return;
    }
    if (VideoAvailable()) {
        services::RewardVideoController::Instance()->TryShowRewardVideo(
            platform::Format("boost_stat_{0}", core::EnumName(statType)), [self](bool rewarded) {
                // The bar may be gone by the time the video ends, so it is looked up again here
                // and once more in the click feedback below.
                PersonStatView* view = self.Get();
                if (view == nullptr) return;
                // An unrewarded video changes no stat and unlocks the button for another try.
                if (!rewarded) {
                    if (view->boostButton != nullptr) view->boostButton->SetInteractable(true);
                    return;
                }
                core::UIButtonManager* feedback = core::UIButtonManager::Instance();
                if (feedback != nullptr && view->boostButton != nullptr)
                    feedback->OnClick(*view->boostButton, [self] {
                        if (PersonStatView* boosted = self.Get()) boosted->Boost();
                    });
                else
                    view->Boost();
            });
        return;
    }
    if (buttons != nullptr) buttons->OnInvalidClick();
    ShowNoVideoReason(noRvToolTipRoot);
    boostButton->SetInteractable(true);
}

// The boost is saved at once: it is paid for, whatever happens to the event.
void PersonStatView::Boost() {
    const ui::StatsSettings::StatBoostData* boost = ui::StatsSettings::Instance().GetStatBoostData(statType);
    auto data = PersonData(personId_);
    if (boost == nullptr || !data || !data->personStatsData) return;
    // Read before AddStat, which changes this same record in place; afterwards the old value would
    // be lost to the animation.
    const int oldValue = StatOf(*data->personStatsData, statType);
    data->personStatsData->AddStat(statType, boost->incrementCount);
    if (people::AllPeopleDataContainer* people = people::AllPeopleDataContainer::Instance())
        people->SavePersonData(personId_, data);
    // The new value is read back from the record instead of being computed, so the bar shows what
    // was actually stored.
    Initialize(personId_, oldValue, StatOf(*data->personStatsData, statType));
}

}  // namespace hw::events
