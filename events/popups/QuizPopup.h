#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class PersonPreviewView;
}

namespace hw::events {

struct QuizQuestionData;

// One question of a job quiz: the answers in a shuffled order, which the player may thin out for a ticket or
// a video (two wrong ones go, one when the job-center offer already took one); a choice reveals right and
// wrong answer by answer, and two seconds later the popup reports whether it was right.
class QuizPopup : public ui::BasePopup {
  public:
    static constexpr int kAnswerCount = 4;
    static constexpr double kRevealSeconds = 2.0;      // after the last answer is revealed
    static constexpr double kRevealStepSeconds = 0.1;  // between two answers
    static constexpr float kHideAnswerFadeSeconds = 1.0f;
    static constexpr const char* kRemoveVideoPlacement = "job_quiz_remove_incorrect";

    // Authored.
    platform::Text* questionLabel = nullptr;
    platform::Text* questionNumberLabel = nullptr;
    platform::Text* rewardPerTaskValueLabel = nullptr;
    platform::Text* totalRewardValueLabel = nullptr;
    ui::PersonPreviewView* personPreviewView = nullptr;
    std::array<platform::Button*, kAnswerCount> answerButtons{};
    std::array<platform::Text*, kAnswerCount> answerLabels{};
    platform::Button* removeUnCorrectAnswerButton = nullptr;
    platform::Text* removeIncorrectAnswerLabel = nullptr;
    platform::LocalizedString removeIncorrectOptionsLocalizedString{"EventsTable", "quiz_remove_incorrect"};
    platform::Transform* tooltipNoRvPoint = nullptr;
    platform::Image* rvButtonBackground = nullptr;
    platform::GameObject* loadingIcon = nullptr;
    platform::Image* rvImage = nullptr;
    std::string rvSprite = "icon_rv";
    std::string adsSkipTicketSprite = "icon_ads_skip_ticket";
    platform::Vector2 adsSkipTicketImageSize{70, 56};
    float answersSpacing = 20;  // between two answer buttons; a removed answer closes its gap
    // Whether the job-center offer is owned (it takes one wrong answer away at once); set by the game.
    std::function<bool()> isJobOfferPurchased;

    // questionIndex counts from 0; callback(isSuccess) runs once, after the reveal.
    void Initialize(int personId, const QuizQuestionData& question, int questionIndex, int questionsCount,
                    std::function<void(bool)> callback);
    // Where the right answer stands after the shuffle (for the views and the tests).
    int CorrectAnswerIndex() const { return correctAnswerIndex_; }
    void Answer(int index);
    // The remove button's press: a ticket, else a video, else the reason there is none.
    void RemoveUnCorrectAnswers();
    bool IsAnswerAvailable(int index) const;
    // The button pays with a ticket or a video when either is there.
    void SetRvAvailable(bool video, bool ticket);
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void Awake() override;
    // A hidden popup reports nothing: the event that asked may have gone with its scene.
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Hides one random wrong answer still shown.
    void HideRandomWrongAnswer(bool instantly);
    void HideAnswer(int slot, bool instantly);
    void ShowAnswer(int slot, const std::string& text);
    void Reveal(int slot);
    void RemoveAnswers();

    std::array<std::string, kAnswerCount> answerTexts_;
    std::array<bool, kAnswerCount> available_{};
    std::array<platform::Vector2, kAnswerCount> answerSizes_{};
    std::array<std::shared_ptr<platform::IDisposable>, kAnswerCount> answerBindings_;
    int correctAnswerIndex_ = -1;
    int answersToRemove_ = 2;
    bool answered_ = true;
    std::function<void(bool)> callback_;
    platform::CompositeDisposable reveal_;
    platform::CompositeDisposable availability_;
    platform::CompositeDisposable buttons_;
    std::shared_ptr<platform::IDisposable> removeLabelBinding_;
    platform::Vector2 rvImageSize_{};
};

}  // namespace hw::events
