#include "events/popups/QuizPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "events/quiz/QuizSettings.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::events {

void QuizPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<QuizPopup> self(this);
    for (int i = 0; i < kAnswerCount; ++i) {
        platform::Button* button = answerButtons[static_cast<std::size_t>(i)];
        if (button == nullptr) continue;
        const auto id = button->onClick().AddListener([self, i] {
            if (QuizPopup* popup = self.Get()) popup->Answer(i);
        });
        platform::WeakRef<platform::Button> ref(button);
        buttons_.Add(platform::Disposable([ref, id] {
            if (platform::Button* b = ref.Get()) b->onClick().RemoveListener(id);
        }));
    }
}

void QuizPopup::OnDisable() {
    reveal_.Dispose();
    callback_ = nullptr;
    answered_ = true;
    BasePopup::OnDisable();
}

void QuizPopup::OnDestroy() {
    reveal_.Dispose();
    buttons_.Clear();
    BasePopup::OnDestroy();
}

void QuizPopup::Initialize(int personId, const QuizQuestionData& question, int questionIndex,
                           int questionsCount, std::function<void(bool)> callback) {
    (void)personId;
    reveal_.Dispose();
    callback_ = std::move(callback);
    answered_ = false;
    const HouseRewardData& rewards =
        QuizSettings::Instance().GetRewardData(core::HouseIndexContainer::Instance().HouseIndex());
    if (rewardPerTaskValueLabel)
        rewardPerTaskValueLabel->SetText("+$" +
                                         std::to_string(rewards.GetQuizQuestionMoneyReward(questionIndex)));
    if (totalRewardValueLabel)
        totalRewardValueLabel->SetText("$" +
                                       std::to_string(rewards.GetRewardForQuestions(questionIndex + 1)));
    if (questionNumberLabel)
        questionNumberLabel->SetText(std::to_string(questionIndex + 1) + "/" +
                                     std::to_string(questionsCount));
    if (questionLabel) questionLabel->SetText(question.localizedQuestion.GetLocalizedString());

    // The authored order puts the right answer at correctAnswerIndex (from 1); the shuffle moves it.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(question.localizedAnswers.size()) && i < kAnswerCount; ++i)
        order.push_back(i);
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(platform::Random::Range(0, i + 1))]);
    correctAnswerIndex_ = -1;
    for (int slot = 0; slot < kAnswerCount; ++slot) {
        const bool used = slot < static_cast<int>(order.size());
        const int authored = used ? order[static_cast<std::size_t>(slot)] : -1;
        if (authored == question.correctAnswerIndex - 1) correctAnswerIndex_ = slot;
        answerTexts_[static_cast<std::size_t>(slot)] =
            used ? question.localizedAnswers[static_cast<std::size_t>(authored)].GetLocalizedString()
                 : std::string();
        if (platform::Text* label = answerLabels[static_cast<std::size_t>(slot)])
            label->SetText(answerTexts_[static_cast<std::size_t>(slot)]);
        if (platform::Button* button = answerButtons[static_cast<std::size_t>(slot)]) {
            button->gameObject().SetActive(used);
            button->SetInteractable(true);
        }
    }
}

void QuizPopup::Answer(int index) {
    if (answered_ || index < 0 || index >= kAnswerCount ||
        answerTexts_[static_cast<std::size_t>(index)].empty())
        return;
    answered_ = true;
    const bool isSuccess = index == correctAnswerIndex_;
    for (int slot = 0; slot < kAnswerCount; ++slot) {
        if (platform::Button* button = answerButtons[static_cast<std::size_t>(slot)])
            button->SetInteractable(false);
        if (platform::Text* label = answerLabels[static_cast<std::size_t>(slot)];
            label && slot == correctAnswerIndex_)
            label->SetText("✓ " + answerTexts_[static_cast<std::size_t>(slot)]);
        else if (label && slot == index)
            label->SetText("✗ " + answerTexts_[static_cast<std::size_t>(slot)]);
    }
    reveal_ = platform::Observables::Timer(kRevealSeconds).Subscribe([this, isSuccess](platform::Unit) {
        auto callback = std::move(callback_);
        callback_ = nullptr;
        if (callback) callback(isSuccess);
    });
}

}  // namespace hw::events
