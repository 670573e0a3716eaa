#pragma once

#include <memory>
#include <string>

#include "core/model/StatType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class IDisposable;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::events {

// One stat bar of a person (0..100): a change is shown as a bar that grows or shrinks over a second, the
// label names the stat and the difference, and the percentage counts to the new value. With a boost, a
// low stat offers a video (or a ticket) that raises it.
class PersonStatView : public platform::Component {
  public:
    static constexpr float kTweenSeconds = 1.0f;

    // Authored.
    core::StatType statType = core::StatType::Health;
    bool hasBoost = true;
    platform::Text* statLabel = nullptr;
    platform::Image* frontProgressFill = nullptr;
    platform::Image* backProgressFill = nullptr;
    platform::Text* progressPercentLabel = nullptr;
    platform::Color differentPositiveColor{0.25f, 0.68f, 0.35f, 1};
    platform::Color differentNegativeColor{0.75f, 0.22f, 0.17f, 1};
    std::string frontBadSprite = "stats/bar_bad";
    std::string frontNormalSprite = "stats/bar_normal";
    std::string frontGoodSprite = "stats/bar_good";
    std::string backBadSprite = "stats/bar_bad";
    std::string backNormalSprite = "stats/bar_normal";
    std::string backGoodSprite = "stats/bar_good";
    platform::Transform* noRvToolTipRoot = nullptr;
    platform::Component* noRvBoostButton = nullptr;  // the look with neither a video nor a ticket
    platform::Button* boostButton = nullptr;
    platform::Image* rvImage = nullptr;
    std::string rvSprite = "icon_rv";
    std::string adsSkipTicketSprite = "icon_ads_skip_ticket";
    platform::RectTransform* rvImageRectTransform = nullptr;
    platform::Vector2 adsSkipTicketImageSize{64, 64};

    // The person's change from oldValue to newValue, with the boost.
    void Initialize(int personId, int oldValue, int newValue);
    // A stat of no person: no boost button.
    void Initialize(core::StatType type, int oldValue, int newValue);

    int PersonId() const { return personId_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Show(int oldValue, int newValue);
    void ShowLabel(int oldValue, int newValue);
    void ShowBoostButton(int newValue);
    void RefreshBoostLook();
    void OnBoostClick();
    void Boost();
    void KillTweens();

    int personId_ = 0;
    platform::Vector2 rvImageSize_{0, 0};
    std::shared_ptr<platform::IDisposable> nameBinding_;
    platform::CompositeDisposable availability_;
    platform::Button* listenedButton_ = nullptr;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
};

}  // namespace hw::events
