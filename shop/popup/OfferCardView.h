#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::core {
class IReadonlyTimer;
}
namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::shop {

class SortableOffer;

// What every special-offer card has: the body that punches in, its entry in the offers' order, the
// item cells, the take button and a description from the shop's table.
class OfferCardView : public platform::Component {
  public:
    // Authored.
    platform::RectTransform* root = nullptr;
    platform::Text* descriptionText = nullptr;
    shop::SortableOffer* SortableOffer = nullptr;
    platform::RectTransform* ItemsContainer = nullptr;
    platform::RectTransform* ToolTipRoot = nullptr;
    platform::Button* Button = nullptr;

    // The entry follows language changes; an empty one leaves the text as it is.
    void BindDescription(const std::string& entry);
    // The entrance: a punch of the body by a tenth.
    void OnShow();
    // A tap's punch, for the card's own look.
    void OnClick();

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<platform::IDisposable> description_;
};

// A countdown of an offer card: "hh:mm:ss" in the normal colour, in the warning one near the end.
struct OfferCardTimer {
    platform::Text* timer = nullptr;
    platform::Color timerNormalColor = platform::Color::White();
    platform::Color timerPreEndColor{1, 0.35f, 0.3f, 1};

    void Update(const std::string& text, bool preEnd) const;
    void SetShown(bool shown) const;
};

// The unlock offer's card: its normal look while it can be taken, the taken look after.
class ShopOfferView : public OfferCardView {
  public:
    // Authored.
    platform::GameObject* rootBaseState = nullptr;
    platform::GameObject* rootPurchaseState = nullptr;
    OfferCardTimer timer;

    void Initialize(const std::string& description) { BindDescription(description); }
    void SetNormalView();
    void SetPurchasedView();
    void UpdateTimer(const core::IReadonlyTimer& offerTimer, bool preEnd);
};

// The starter pack's card: the offer look with its sale and countdown, the collect look once taken.
class ShopStarterPackView : public OfferCardView {
  public:
    // Authored.
    platform::Text* percentageText = nullptr;
    platform::GameObject* rootNormalState = nullptr;
    platform::GameObject* rootCollectState = nullptr;
    OfferCardTimer timer;

    void Initialize(const std::string& description, std::int32_t percentage);
    void UpdateTimer(const std::string& timeLeft, bool preEnd) { timer.Update(timeLeft, preEnd); }
    void SetNormalView();
    void SetCollectView();
};

}  // namespace hw::shop
