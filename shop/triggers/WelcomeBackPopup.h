#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
#include "shop/triggers/WelcomeBackConfig.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class StatItemsApplier;
class UIButtonManager;
}  // namespace hw::core
namespace hw::platform {
class Button;
class RectTransform;
class Text;
}  // namespace hw::platform
namespace hw::services {
class AnalyticsController;
}

namespace hw::shop {

class WelcomeBackItemView;

// Greets a player back after days away and pays the tier's rewards on its claim button ("welcome_back").
class WelcomeBackPopup : public ui::BasePopup {
  public:
    static constexpr const char* kPlacement = "welcome_back";

    // Authored.
    platform::Text* daysPassedLabel = nullptr;
    platform::Button* claimButton = nullptr;
    platform::RectTransform* itemsContainer = nullptr;
    // Makes one reward's view under the container.
    std::function<WelcomeBackItemView&(platform::RectTransform& parent)> itemViewTemplate;
    platform::LocalizedString missedLabelLocalized;  // "{0}": the days away

    using Inject =
        platform::Deps<core::StatItemsApplier, services::AnalyticsController, core::UIButtonManager>;
    void Construct(std::shared_ptr<core::StatItemsApplier> statItemsApplier,
                   std::shared_ptr<services::AnalyticsController> analytics,
                   std::shared_ptr<core::UIButtonManager> buttons);

    void Setup(const WelcomeBackTier& tier, std::int32_t daysPassed);

    // The analytics tag of an absence: the nearest of 1, 3, 7, 14 and 30 days, the smaller on a tie.
    static std::int32_t DayTag(std::int32_t daysPassed);

  protected:
    void Awake() override;

  private:
    void OnClaim();

    std::shared_ptr<core::StatItemsApplier> statItemsApplier_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    WelcomeBackTier tier_;
    std::int32_t daysPassed_ = 0;
};

}  // namespace hw::shop
