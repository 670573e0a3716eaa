/*
 * Runs one quiz question at a time: it shuffles the answers into slots, takes one tap, reveals the
 * shown answers in turn and then reports the result through the callback. Awake wires the buttons
 * once, and each Initialize call replaces the question, the text bindings and the pending timers.
 * Indexes in the per-slot arrays mean the place on screen, not the authored order. The flag
 * answered_ closes the question, and available_ tells which slots still count for taps, removal
 * and reveal. Wrong answers can be removed for a ticket or a watched video.
 */
#include "events/popups/QuizPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/localization/TextLabelExtensions.h"
#include "events/popups/RvAvailability.h"
#include "events/quiz/QuizSettings.h"
#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/AdsSource.h"
#include "services/ads/RewardVideoController.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::events {

namespace {

constexpr const char* kAnswerSprite = "quiz/answer";
constexpr const char* kCorrectSprite = "quiz/answer_correct";
constexpr const char* kWrongSprite = "quiz/answer_wrong";

void PlayFeedback(const core::SoundData& sound) {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) (void)sounds->PlaySound(sound);
    if (core::HapticManager* haptics = core::HapticManager::Instance())
        haptics->PlayHaptic(core::HapticTypes::Selection);
}

void SetBackground(platform::Button* button, const char* sprite) {
    if (auto* image = button ? button->gameObject().GetComponent<platform::Image>() : nullptr)
        image->SetSprite(sprite);
}

}  // namespace

void QuizPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<QuizPopup> self(this);
    // The listeners belong to slots rather than answers, so they survive every new question and
    // are not added again by Initialize.
    for (int i = 0; i < kAnswerCount; ++i) {
        platform::Button* button = answerButtons[static_cast<std::size_t>(i)];
        if (button == nullptr) continue;
        const auto id = button->onClick().AddListener([self, i] {
            if (QuizPopup* popup = self.Get()) popup->Answer(i);
        });
        // The cleanup holds the button weakly, because a child button may be destroyed before the
        // popup clears buttons_.
        platform::WeakRef<platform::Button> ref(button);
        buttons_.Add(platform::Disposable([ref, id] {
            if (platform::Button* b = ref.Get()) b->onClick().RemoveListener(id);
        }));
    }
    if (removeUnCorrectAnswerButton) {
        const auto id = removeUnCorrectAnswerButton->onClick().AddListener([self] {
            if (QuizPopup* popup = self.Get()) popup->RemoveUnCorrectAnswers();
        });
        platform::WeakRef<platform::Button> ref(removeUnCorrectAnswerButton);
        buttons_.Add(platform::Disposable([ref, id] {
            if (platform::Button* b = ref.Get()) b->onClick().RemoveListener(id);
        }));
    }
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        (void)sounds->PlaySound(core::SoundContainer::Instance().PopupOpen);
}

void QuizPopup::OnDisable() {
    // Closing drops the pending reveal and the callback, so a popup disabled before the last timer
    // reports no result. Setting answered_ also makes a video reward that arrives afterwards
    // remove nothing.
    reveal_.Clear();
    availability_.Clear();
    callback_ = nullptr;
    answered_ = true;
    BasePopup::OnDisable();
}

void QuizPopup::OnDestroy() {
    reveal_.Clear();
    availability_.Clear();
    buttons_.Clear();
    // These bindings write into the popup's labels when the language changes, so they have to end
    // with it.
    for (auto& binding : answerBindings_)
        if (binding) binding->Dispose();
    if (removeLabelBinding_) removeLabelBinding_->Dispose();
    BasePopup::OnDestroy();
}

void QuizPopup::Hide(bool immediately, Callback callback) {
    availability_.Clear();
    BasePopup::Hide(immediately, std::move(callback));
}

void QuizPopup::Initialize(int personId, const QuizQuestionData& question, int questionIndex,
                           int questionsCount, std::function<void(bool)> callback) {
    if (personPreviewView) {
        personPreviewView->Initialize(personId);
        personPreviewView->Show();
    }
    // Timers left from the previous question would otherwise mark slots of the new one and report
    // a result for it.
    reveal_.Clear();
    callback_ = std::move(callback);
    answered_ = false;
    const HouseRewardData& rewards =
        QuizSettings::Instance().GetRewardData(core::HouseIndexContainer::Instance().HouseIndex());
    if (rewardPerTaskValueLabel)
        rewardPerTaskValueLabel->SetText("+$" +
                                         std::to_string(rewards.GetQuizQuestionMoneyReward(questionIndex)));
    // questionIndex counts from 0. For index 2 of 10 the number reads 3/10 and the total covers
    // three questions, this one included.
    if (totalRewardValueLabel)
        totalRewardValueLabel->SetText("$" +
                                       std::to_string(rewards.GetRewardForQuestions(questionIndex + 1)));
    if (questionNumberLabel)
        questionNumberLabel->SetText(std::to_string(questionIndex + 1) + "/" +
                                     std::to_string(questionsCount));
    if (questionLabel) questionLabel->SetText(question.localizedQuestion.GetLocalizedString());

    // The authored order puts the right answer at correctAnswerIndex (from 1); the shuffle moves it.
    std::vector<int> order;
    // Answers beyond the number of slots are dropped before the shuffle.
    for (int i = 0; i < static_cast<int>(question.localizedAnswers.size()) && i < kAnswerCount; ++i)
        order.push_back(i);
    // Fisher-Yates shuffle from the end. Range has to leave out its upper bound: i + 1 lets an
    // entry stay where it is, and HideRandomWrongAnswer passes a vector's size in the same way.
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(platform::Random::Range(0, i + 1))]);

    // The remove button follows what can pay for it.
    availability_.Clear();
    const services::RewardVideoController* videos = services::RewardVideoController::Instance();
    const services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
    // Both subscriptions share these two flags, as each one reports just its own half while the
    // button needs both. They are on the heap because the lambdas outlive this call.
    auto video = std::make_shared<bool>(videos && videos->IsRvAvailable().Value());
    auto ticket = std::make_shared<bool>(tickets && tickets->Tickets().Value() > 0);
    platform::WeakRef<QuizPopup> self(this);
    if (videos)
        videos->IsRvAvailable()
            .Subscribe([self, video, ticket](bool available) {
                *video = available;
                if (QuizPopup* popup = self.Get()) popup->SetRvAvailable(*video, *ticket);
            })
            .AddTo(availability_);
    if (tickets)
        tickets->Tickets()
            .Subscribe([self, video, ticket](std::int32_t count) {
                *ticket = count > 0;
                if (QuizPopup* popup = self.Get()) popup->SetRvAvailable(*video, *ticket);
            })
            .AddTo(availability_);
    // Draws the first state here, so the button does not depend on a subscription reporting at
    // once.
    SetRvAvailable(*video, *ticket);

    correctAnswerIndex_ = -1;
    for (int slot = 0; slot < kAnswerCount; ++slot) {
        const bool used = slot < static_cast<int>(order.size());
        const int authored = used ? order[static_cast<std::size_t>(slot)] : -1;
        // The authored index counts from 1. With correctAnswerIndex 2 and the shuffled order 2, 0,
        // 1, entry 1 lands in slot 2, so correctAnswerIndex_ becomes 2.
        if (authored == question.correctAnswerIndex - 1) correctAnswerIndex_ = slot;
        // The old binding goes first, or a language change would write the previous question's
        // answer into this slot.
        if (answerBindings_[static_cast<std::size_t>(slot)])
            answerBindings_[static_cast<std::size_t>(slot)]->Dispose();
        answerBindings_[static_cast<std::size_t>(slot)].reset();
        answerTexts_[static_cast<std::size_t>(slot)].clear();
        available_[static_cast<std::size_t>(slot)] = used;
        if (platform::Button* button = answerButtons[static_cast<std::size_t>(slot)]) {
            button->gameObject().SetActive(used);
            button->SetInteractable(true);
        }
        if (!used) continue;
        // Resets the look and empties the label. This must come before the binding, which may
        // deliver its text during the call and would then be wiped.
        ShowAnswer(slot, "");
        // The answer follows the language.
        platform::WeakRef<platform::Text> label(answerLabels[static_cast<std::size_t>(slot)]);
        answerBindings_[static_cast<std::size_t>(slot)] = core::TextLabelExtensions::BindTo(
            question.localizedAnswers[static_cast<std::size_t>(authored)],
            [self, slot](const std::string& text) {
                if (QuizPopup* popup = self.Get()) {
                    // The plain text is kept beside the label, so that Reveal can put its mark in
                    // front of it.
                    popup->answerTexts_[static_cast<std::size_t>(slot)] = text;
                    if (platform::Text* shown = popup->answerLabels[static_cast<std::size_t>(slot)])
                        shown->SetText(text);
                }
            });
    }

    // Two wrong answers go for a ticket or a video; the job-center offer takes one away at once.
    answersToRemove_ = 2;
    // Has to follow the slot loop, since the removal draws from available_ and must know
    // correctAnswerIndex_. Either way the total is two: one now and one for payment, or both for
    // payment.
    if (isJobOfferPurchased && isJobOfferPurchased()) {
        HideRandomWrongAnswer(true);
        answersToRemove_ = 1;
    }
    if (removeUnCorrectAnswerButton) removeUnCorrectAnswerButton->gameObject().SetActive(true);
    if (removeIncorrectAnswerLabel) {
        // The count changes from question to question, so the label is bound again after the new
        // argument is set.
        if (removeLabelBinding_) removeLabelBinding_->Dispose();
        removeIncorrectOptionsLocalizedString.SetArguments({answersToRemove_});
        removeLabelBinding_ = core::TextLabelExtensions::BindTo(removeIncorrectOptionsLocalizedString,
                                                                removeIncorrectAnswerLabel);
    }
}

void QuizPopup::ShowAnswer(int slot, const std::string& text) {
    platform::Button* button = answerButtons[static_cast<std::size_t>(slot)];
    if (platform::Text* label = answerLabels[static_cast<std::size_t>(slot)]) label->SetText(text);
    if (!button) return;
    // A removal or punch from the last question may still be running on this transform. It is
    // stopped before scale, alpha and size are reset, or it would go on changing them.
    platform::TweenManager::KillAll(&button->transform());
    button->transform().SetLocalScale({1, 1, 1});
    SetBackground(button, kAnswerSprite);
    if (auto* group = button->gameObject().GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
    // A size kept by an earlier removal comes back.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform());
        rect && answerSizes_[static_cast<std::size_t>(slot)].x > 0)
        rect->SetSizeDelta(answerSizes_[static_cast<std::size_t>(slot)]);
}

bool QuizPopup::IsAnswerAvailable(int index) const {
    return index >= 0 && index < kAnswerCount && available_[static_cast<std::size_t>(index)];
}

void QuizPopup::SetRvAvailable(bool video, bool ticket) {
    if (rvImage) {
        auto* icon = rvImage->GetComponent<platform::RectTransform>();
        // Read before the first resize, with a width of 0 meaning not yet read, so that the ticket
        // size is never taken for the video icon's own.
        if (icon && rvImageSize_.x == 0) rvImageSize_ = icon->sizeDelta();
        rvImage->SetSprite(ticket ? adsSkipTicketSprite : rvSprite);
        if (icon) icon->SetSizeDelta(ticket ? adsSkipTicketImageSize : rvImageSize_);
    }
    const bool payable = video || ticket;
    if (removeUnCorrectAnswerButton) removeUnCorrectAnswerButton->SetInteractable(payable);
    if (rvButtonBackground)
        rvButtonBackground->SetColor(payable ? platform::Color{0, 0, 0, 1} : platform::Color::White());
    if (loadingIcon) loadingIcon->SetActive(!payable);
}

void QuizPopup::Answer(int index) {
    // The first tap wins: later taps, and taps on a removed slot, end here.
    if (answered_ || !IsAnswerAvailable(index)) return;
    answered_ = true;
    const bool isSuccess = index == correctAnswerIndex_;
    for (platform::Button* button : answerButtons)
        if (button) button->SetInteractable(false);
    if (removeUnCorrectAnswerButton) removeUnCorrectAnswerButton->gameObject().SetActive(false);
    // Stops availability changes from making the remove button interactable again during the
    // reveal.
    availability_.Clear();
    const core::SoundContainer& sounds = core::SoundContainer::Instance();
    PlayFeedback(isSuccess ? sounds.ButtonClick : sounds.PlayerMoveNo);
    // The answers still shown turn right or wrong one after another; two seconds later the popup reports.
    platform::WeakRef<QuizPopup> self(this);
    double at = 0;
    for (int slot = 0; slot < kAnswerCount; ++slot) {
        // Removed slots take no time. With three answers shown, they turn at 0, 1 and 2 steps, and
        // the report comes at 3 steps plus kRevealSeconds.
        if (!IsAnswerAvailable(slot)) continue;
        platform::Observables::Timer(at)
            .Subscribe([self, slot](platform::Unit) {
                if (QuizPopup* popup = self.Get()) popup->Reveal(slot);
            })
            .AddTo(reveal_);
        at += kRevealStepSeconds;
    }
    platform::Observables::Timer(at + kRevealSeconds)
        .Subscribe([self, isSuccess](platform::Unit) {
            QuizPopup* popup = self.Get();
            if (!popup) return;
            // Moved out and cleared before the call, because the callback may start the next
            // question through Initialize. Clearing afterwards would wipe that question's
            // callback.
            auto callback = std::move(popup->callback_);
            popup->callback_ = nullptr;
            if (callback) callback(isSuccess);
        })
        .AddTo(reveal_);
}

void QuizPopup::Reveal(int slot) {
    platform::Button* button = answerButtons[static_cast<std::size_t>(slot)];
    platform::Text* label = answerLabels[static_cast<std::size_t>(slot)];
    const bool right = slot == correctAnswerIndex_;
    if (label) label->SetText((right ? "✓ " : "✗ ") + answerTexts_[static_cast<std::size_t>(slot)]);
    // With the binding alive, a language change would overwrite the mark with the bare text.
    if (answerBindings_[static_cast<std::size_t>(slot)])
        answerBindings_[static_cast<std::size_t>(slot)]->Dispose();
    if (!button) return;
    SetBackground(button, right ? kCorrectSprite : kWrongSprite);
    if (right)
        platform::TransformTweens::PunchScale(button->transform(), {0.1f, 0.3f, 0.1f}, 1.0f, 6, 1)
            ->SetEase(platform::Ease::OutBack);
    else
        platform::TransformTweens::PunchScale(button->transform(), {0.05f, 0.05f, 0.05f}, 0.25f, 10, 1);
}

void QuizPopup::RemoveUnCorrectAnswers() {
    if (answered_) return;
    PlayFeedback(core::SoundContainer::Instance().ButtonClick);
    // A ticket is used before any video and removes the answers at once.
    if (services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
        tickets && tickets->Tickets().Value() > 0) {
        tickets->UseTicket(services::AdsSource::Quiz,
                           rvImage ? rvImage->transform().position() : platform::Vector3{}, false);
        RemoveAnswers();
        return;
    }
    services::RewardVideoController* videos = services::RewardVideoController::Instance();
    platform::LocalizedString reason;
    if (videos && videos->TryGetRewardedVideoAvailability(reason)) {
        platform::WeakRef<QuizPopup> self(this);
        videos->TryShowRewardVideo(kRemoveVideoPlacement, [self](bool rewarded) {
            QuizPopup* popup = self.Get();
            // The question may have been answered, or the popup closed, while the video played;
            // the reward then changes nothing.
            if (rewarded && popup && !popup->answered_) popup->RemoveAnswers();
        });
        return;
    }
    ShowNoVideoReason(tooltipNoRvPoint ? tooltipNoRvPoint : &transform());
}

void QuizPopup::RemoveAnswers() {
    // A draw with no wrong answer left does nothing. With two answers shown and two to remove, the
    // first pass hides the wrong one and the second finds none.
    for (int i = 0; i < answersToRemove_; ++i) HideRandomWrongAnswer(false);
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        (void)sounds->PlaySound(core::SoundContainer::Instance().PlayerMoveNo);
    if (removeUnCorrectAnswerButton) removeUnCorrectAnswerButton->gameObject().SetActive(false);
}

void QuizPopup::HideRandomWrongAnswer(bool instantly) {
    std::vector<int> wrong;
    for (int slot = 0; slot < kAnswerCount; ++slot)
        if (slot != correctAnswerIndex_ && IsAnswerAvailable(slot)) wrong.push_back(slot);
    if (wrong.empty()) return;
    HideAnswer(wrong[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(wrong.size())))],
               instantly);
}

void QuizPopup::HideAnswer(int slot, bool instantly) {
    // Marked before any animation, so the next draw cannot pick the same slot and a tap or reveal
    // already ignores it.
    available_[static_cast<std::size_t>(slot)] = false;
    platform::Button* button = answerButtons[static_cast<std::size_t>(slot)];
    if (!button) return;
    button->SetInteractable(false);
    auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform());
    // Stored before the collapse, for ShowAnswer to restore on the next question.
    if (rect) answerSizes_[static_cast<std::size_t>(slot)] = rect->sizeDelta();
    auto* group = button->gameObject().GetComponent<platform::CanvasGroup>();
    // The height ends one spacing below zero, so height and one gap cancel out: with a spacing of
    // 20, -20 + 20 = 0.
    const float collapsed = -answersSpacing;
    // The animation needs both the group and the rect; if one is missing, the other jumps to its
    // end state.
    if (instantly || !group || !rect) {
        if (group) group->SetAlpha(0);
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, collapsed});
        return;
    }
    platform::WeakRef<platform::CanvasGroup> fading(group);
    platform::WeakRef<platform::RectTransform> shrinking(rect);
    auto fade = platform::TweenManager::To<float>([fading] { return fading.Get() ? fading->alpha() : 0.0f; },
                                                  [fading](float alpha) {
                                                      if (platform::CanvasGroup* g = fading.Get())
                                                          g->SetAlpha(alpha);
                                                  },
                                                  0.0f, kHideAnswerFadeSeconds);
    // Both tweens are targeted at the rect, which is the button's own transform, so that KillAll
    // in ShowAnswer finds them.
    fade->SetTarget(rect);
    // The height shrinks only after the fade, so the remaining answers do not move while this one
    // is still visible.
    fade->OnComplete([shrinking, collapsed] {
        platform::RectTransform* r = shrinking.Get();
        if (!r) return;
        const float width = r->sizeDelta().x;
        platform::TweenManager::To<float>(
            [shrinking] { return shrinking.Get() ? shrinking->sizeDelta().y : 0.0f; },
            [shrinking, width](float height) {
                if (platform::RectTransform* s = shrinking.Get()) s->SetSizeDelta({width, height});
            },
            collapsed, 0.1f)
            ->SetTarget(r);
    });
}

}  // namespace hw::events
