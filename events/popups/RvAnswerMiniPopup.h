#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/UiEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Sequence;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::events {

// The choice a video answer opens while hard currency may pay for it: the video (or a ticket), capped by
// the allowance of GoButtonRvOptionService, or the hard-currency price, which no cap holds. Closing it
// picks nothing: the event's card stays open for another choice.
class RvAnswerMiniPopup : public ui::BasePopup {
  public:
    using SelectCallback = std::function<void()>;
    static constexpr float kBlinkStep = 0.15f;

    // Authored.
    platform::Button* rvButton = nullptr;
    platform::Button* hcButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* backdropButton = nullptr;
    platform::Image* rvIconImage = nullptr;
    platform::Image* rvIconImage2 = nullptr;
    std::string rvSprite = "icon_rv";
    std::string ticketSprite = "icon_ads_skip_ticket";
    platform::GameObject* rvStateObject = nullptr;     // a video or a ticket can pay
    platform::GameObject* noRvStateObject = nullptr;   // neither can
    platform::GameObject* timerStateObject = nullptr;  // the allowance is used up
    platform::Text* rvTimerLabel = nullptr;
    platform::Transform* toolTipRoot = nullptr;
    platform::Text* hcPriceLabel = nullptr;
    platform::Color normalPriceColor = platform::Color::White();
    platform::Color errorPriceColor{1, 0, 0, 1};

    // Opens the choice for one answer; onSelectedCallback picks it once paid.
    void Init(SelectCallback onSelectedCallback);
    bool IsClosed() const { return isClosed_; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RefreshPrice();
    void RefreshTicketIcon();
    void RefreshRvButtonState();
    void OnRvClick();
    void OnHcClick();
    void OnCloseClick();
    void Blink();
    void StopBlink();
    void CompleteSelection();
    void Listen(platform::Button* button, void (RvAnswerMiniPopup::*handler)());

    SelectCallback onSelected_;
    bool isClosed_ = false;
    platform::CompositeDisposable subscriptions_;
    platform::Disposable refresh_;
    std::shared_ptr<platform::Sequence> blink_;
    struct Listened {
        platform::Button* button;
        platform::UiEvent<>::ListenerId id;
    };
    std::vector<Listened> listened_;
};

}  // namespace hw::events
