#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::work {

struct HouseRentSettings;

// The card of one house on the locations map: a left house collects its rent and can be visited, the
// current house says the player is here, a later house is locked. The premium look follows double rent.
class LocationsPointInfoView : public platform::Component {
  public:
    // Authored.
    platform::RectTransform* root = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::RectTransform* ToolTipViewPoint = nullptr;

    platform::GameObject* lockedState = nullptr;
    platform::Text* lockedStateNameLabel = nullptr;
    platform::GameObject* currentState = nullptr;
    platform::Text* currentStateNameLabel = nullptr;
    platform::Text* currentNowHereLabel = nullptr;
    platform::Image* currentStateIcon = nullptr;
    platform::GameObject* currentCheckIcon = nullptr;
    platform::GameObject* nextState = nullptr;
    platform::Text* nextStateNameLabel = nullptr;
    platform::Image* nextStateIcon = nullptr;
    platform::GameObject* collectedState = nullptr;
    platform::Text* collectedStateNameLabel = nullptr;
    platform::Image* collectedStateIcon = nullptr;

    platform::Text* timeUntilCollectLabel = nullptr;
    platform::GameObject* enabledCollectButtonRoot = nullptr;
    platform::GameObject* disabledCollectButtonRoot = nullptr;
    platform::Text* rentalCollectButtonLabel = nullptr;
    // The collect button's moving part: collected money starts its flight here.
    platform::GameObject* collectButtonAnimation = nullptr;
    platform::Button* collectButton = nullptr;
    platform::Button* visitButton = nullptr;
    platform::Image* glowImage = nullptr;

    platform::Image* collectedBackImage = nullptr;
    platform::Image* lockedBackImage = nullptr;
    platform::Image* lockImage = nullptr;
    std::string collectedBackCommonSprite, lockedBackCommonSprite, commonLockSprite;
    platform::GameObject* commonRandomTrees = nullptr;
    platform::Color commonNawHereColor = platform::Color::White();
    platform::Color commonGlowColor = platform::Color::White();
    std::string collectedBackPremiumSprite, lockedBackPremiumSprite, premiumLockSprite;
    platform::GameObject* premiumRandomTrees = nullptr;
    platform::Color premiumNawHereColor = platform::Color::White();
    platform::Color premiumGlowColor = platform::Color::White();

    std::function<void()> OnCollect;
    std::function<void()> OnEnter;

    ~LocationsPointInfoView() override { labelBindings_.Clear(); }

    // The house's name (following the language) and picture, and the money one collect pays as it is
    // now; a card on the left of the track is mirrored.
    void Initialize(const HouseRentSettings& rentData, bool leftSide);
    // 0: the rent is ready and the collect button takes it; else the time left is shown.
    void UpdateRentalProgress(int secondsLeftUntilCollect);
    void UpdateVisualState(bool isPremium);
    void SetCollectedState();
    void SetCurrentState();
    void SetNextState();
    bool IsFulled() const { return isFulled_; }

    void Collect_OnClick();
    void Enter_OnClick();

    platform::Transform* CollectMoneyButtonPoint() const;
    platform::Transform* TutorialFingerPoint() const { return CollectMoneyButtonPoint(); }
    platform::RectTransform* Root() const { return root; }
    platform::Transform* VisitButtonTransform() const;

  protected:
    // A card shown again has its buttons at full size, whatever a press left them at.
    void OnEnable() override;
    void OnDestroy() override { labelBindings_.Clear(); }

  private:
    void ShowState(const platform::GameObject* state);

    bool isFulled_ = false;
    platform::CompositeDisposable labelBindings_;
};

}  // namespace hw::work
