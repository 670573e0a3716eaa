#pragma once

#include <array>
#include <functional>

#include "platform/runtime/Disposable.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::events {

struct QuizQuestionData;

// One question of a job quiz: the answers in a shuffled order; a choice reveals right and wrong, and two
// seconds later the popup reports whether it was right.
class QuizPopup : public ui::BasePopup {
  public:
    static constexpr int kAnswerCount = 4;
    static constexpr double kRevealSeconds = 2.0;

    // Authored.
    platform::Text* questionLabel = nullptr;
    platform::Text* questionNumberLabel = nullptr;
    platform::Text* rewardPerTaskValueLabel = nullptr;
    platform::Text* totalRewardValueLabel = nullptr;
    std::array<platform::Button*, kAnswerCount> answerButtons{};
    std::array<platform::Text*, kAnswerCount> answerLabels{};

    // questionIndex counts from 0; callback(isSuccess) runs once, after the reveal.
    void Initialize(int personId, const QuizQuestionData& question, int questionIndex, int questionsCount,
                    std::function<void(bool)> callback);
    // Where the right answer stands after the shuffle (for the views and the tests).
    int CorrectAnswerIndex() const { return correctAnswerIndex_; }
    void Answer(int index);

  protected:
    void Awake() override;
    // A hidden popup reports nothing: the event that asked may have gone with its scene.
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::array<std::string, kAnswerCount> answerTexts_;
    int correctAnswerIndex_ = -1;
    bool answered_ = true;
    std::function<void(bool)> callback_;
    platform::Disposable reveal_;
    platform::CompositeDisposable buttons_;
};

}  // namespace hw::events
