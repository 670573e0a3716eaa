#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/UiEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HapticManager;
class MoneyController;
class SoundsManager;
}  // namespace hw::core
namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform
namespace hw::ui {
class PersonPreviewView;
}

namespace hw::events {

class GraphRewardsViewController;
class PersonStatView;

// The card that ends an event: the person, the category, the result text, the three stats from the
// start of the event to now, the event's money, a good or bad chance outcome and the reward track. The
// close button takes taps only after a short delay; the event goes on when the card has closed.
class GraphResultPopup : public ui::BasePopup {
  public:
    // The stats of a person at one instant of the event.
    struct PersonChangeData {
        std::int32_t health = 0;
        std::int32_t happiness = 0;
        std::int32_t intellect = 0;
    };

    static constexpr std::size_t kShortMessageLength = 70;
    static constexpr float kShortMessageHeight = 164;
    static constexpr float kLongMessageHeight = 220;

    using Inject = platform::Deps<core::MoneyController, core::SoundsManager, core::HapticManager>;

    // Authored.
    platform::Text* categoryLabel = nullptr;
    platform::Text* messageLabel = nullptr;
    platform::RectTransform* messageRoot = nullptr;
    platform::RectTransform* viewPopup = nullptr;
    platform::RectTransform* changeRoot = nullptr;
    platform::Text* moneyLabel = nullptr;
    platform::Text* changeMessageLabel = nullptr;
    platform::Color positiveValueColor{0.25f, 0.68f, 0.35f, 1};
    platform::Color negativeValueColor{0.75f, 0.22f, 0.17f, 1};
    platform::RectTransform* goodResultRoot = nullptr;
    platform::RectTransform* badResultRoot = nullptr;
    ui::PersonPreviewView* personPreviewView = nullptr;
    PersonStatView* healthStatView = nullptr;
    PersonStatView* intellectStatView = nullptr;
    PersonStatView* happinessStatView = nullptr;
    platform::Button* closeButton = nullptr;
    float closeButtonDelay = 1.0f;
    GraphRewardsViewController* graphRewardsViewController = nullptr;
    platform::Image* headerImage = nullptr;
    platform::Image* categoryIcon = nullptr;

    void Construct(std::shared_ptr<core::MoneyController> money, std::shared_ptr<core::SoundsManager> sounds,
                   std::shared_ptr<core::HapticManager> haptics);

    // Fills and lays out the shown card.
    void Initialize(int personId, const std::string& textArea, const PersonChangeData& initData,
                    const PersonChangeData& currentData, const std::string& messageToShow);
    // From the chance step before the card opens: the outcome block shows which way it went.
    void SetResultChoice(bool goodResult);
    // The first-time sequence's events have no reward track.
    void SetClaimRewardActivity(bool isActive);
    bool CanClaimRewards() const { return canClaimRewards_; }
    bool HasChance() const { return hasChance_; }

    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool ShowMoney();
    void OnCloseClick();

    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<core::SoundsManager> sounds_;
    std::shared_ptr<core::HapticManager> haptics_;
    bool canClaimRewards_ = true;
    double closingDelayTimer_ = 0;
    bool hasChance_ = false;
    bool goodResult_ = false;
    platform::Button* listenedButton_ = nullptr;
    platform::UiEvent<>::ListenerId closeListener_ = 0;
};

}  // namespace hw::events
