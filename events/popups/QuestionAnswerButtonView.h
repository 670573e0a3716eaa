#pragma once

#include <functional>

#include "events/nodes/AnswerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::events {

class HardCurrencyView;
class QuestionAnswerChanceView;
class QuestionAnswerMoneyView;

// One answer button of a dialogue or event popup: a plain answer, a hard-currency answer or a video
// answer, with its money, chance and price badges. It only takes the payment its kind demands and then
// reports the pick.
class QuestionAnswerButtonView : public platform::Component {
  public:
    // The rewarded video of a video answer; its "{placement}_wcount" counts the views.
    static constexpr const char* kVideoPlacement = "question_answer";

    using SelectCallback = std::function<void()>;

    // Authored.
    platform::Text* label = nullptr;
    platform::Button* button = nullptr;
    platform::Image* backImage = nullptr;
    platform::Text* rvLabel = nullptr;
    platform::Image* rvBackImage = nullptr;
    platform::Text* noRvLabel = nullptr;
    platform::Image* noRvBackImage = nullptr;
    platform::Transform* toolTipRoot = nullptr;
    QuestionAnswerMoneyView* questionAnswerMoneyView = nullptr;
    HardCurrencyView* questionAnswerHardView = nullptr;
    QuestionAnswerChanceView* questionAnswerChanceView = nullptr;
    platform::Image* rvImage = nullptr;
    std::string rvSprite = "icon_rv";
    std::string adsSkipTicketSprite = "icon_ads_skip_ticket";
    platform::RectTransform* rvImageRectTransform = nullptr;
    platform::Vector2 adsSkipTicketImageSize{64, 64};
    platform::Text* hardCurrencyLabel = nullptr;
    platform::Image* hardCurrencyBackImage = nullptr;

    void Init(const AnswerData& answerData, SelectCallback onSelect);
    // Drops the callback and the subscriptions: no second pick is possible.
    void Disable();

    // Whether a press picks the answer now: a video answer once a ticket or a video can pay for it, or
    // while the hard-currency choice is offered; a hard-currency answer always (it pays, or starts the
    // not-enough flow when the balance is short).
    bool CanBePicked() const;
    // Why a video answer cannot be paid for now (the rewarded videos' localized reason).
    std::string RvUnavailableReason() const;
    bool IsRvAnswer() const { return isRvAnswer_; }
    bool IsHardCurrencyAnswer() const { return isHardCurrencyAnswer_; }
    int HardCurrencyCost() const { return hardCurrencyCost_; }

  protected:
    void OnDestroy() override;

  private:
    void OnButtonClick();
    bool OpenHardCurrencyChoice();
    bool HasHardCurrencyChoice() const;
    bool CanPayRv() const;
    void PayRv();
    void PayWithHardCurrency();
    void RefreshRvAvailability(bool rvAvailable, bool ticketAvailable);
    void Select();

    bool isRvAnswer_ = false;
    bool isHardCurrencyAnswer_ = false;
    int hardCurrencyCost_ = 0;
    SelectCallback onSelect_;
    platform::Vector2 rvImageSize_{0, 0};
    platform::Button* listenedButton_ = nullptr;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
};

}  // namespace hw::events
