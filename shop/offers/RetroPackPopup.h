#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/offers/SingleOfferPopup.h"

namespace hw::platform {
class Image;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

class RetroPackController;
struct FurnitureSkinId;

// One skin of the retro pack in its popup: the skin's preview picture.
class RetroPackRewardView : public platform::Component {
  public:
    // Authored.
    platform::Image* iconImage = nullptr;
    void Setup(const FurnitureSkinId& skin);
};

// The retro furniture pack's popup: every skin of the pack, in order, and the take.
class RetroPackPopup final : public SingleOfferPopup {
  public:
    // Authored.
    std::function<RetroPackRewardView&(platform::RectTransform&)> itemViewTemplate;
    platform::RectTransform* itemsContainer = nullptr;

    using Inject = platform::Deps<core::UIButtonManager, RetroPackController>;
    void Construct(std::shared_ptr<core::UIButtonManager> buttons,
                   std::shared_ptr<RetroPackController> controller);

  protected:
    void TakeOffer(std::function<void(bool)> done) override;

  private:
    std::shared_ptr<RetroPackController> controller_;
};

}  // namespace hw::shop
