#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/model/PromoId.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Unit.h"

namespace hw::ui {
class BasePopup;
}

namespace hw::shop {

// Offers of one group other than None compete for a single place in a carousel chain.
enum class PromoGroup : std::int32_t { None = 0, WelcomePack = 1, HouseOffer = 2 };

// The promo carousel's view of one offer kind: whether it can be shown, its popup made ready to show,
// and when it was taken.
class IPromoHandler {
  public:
    virtual ~IPromoHandler() = default;
    virtual PromoGroup Group() const = 0;
    virtual bool IsAvailable() const = 0;
    // None when the scene has no popup for it.
    virtual ui::BasePopup* GetPopup() = 0;
    virtual platform::Observable<platform::Unit> ObservePurchase() const = 0;
};

// A handler made of its four answers, for the offers whose controllers the composition hands over.
class PromoHandler final : public IPromoHandler {
  public:
    struct Parts {
        PromoGroup group = PromoGroup::None;
        std::function<bool()> isAvailable;
        std::function<ui::BasePopup*()> getPopup;
        std::function<platform::Observable<platform::Unit>()> observePurchase;
    };
    explicit PromoHandler(Parts parts) : parts_(std::move(parts)) {}

    PromoGroup Group() const override { return parts_.group; }
    bool IsAvailable() const override { return parts_.isAvailable && parts_.isAvailable(); }
    ui::BasePopup* GetPopup() override { return parts_.getPopup ? parts_.getPopup() : nullptr; }
    platform::Observable<platform::Unit> ObservePurchase() const override;

  private:
    Parts parts_;
};

// The first event of `flag` with `value` (at once when it already has it), as a unit.
platform::Observable<platform::Unit> WhenFlagIs(const platform::Observable<bool>& flag, bool value);

// The handlers by offer; registering an offer again replaces its handler.
class PromoRegistry {
  public:
    void Register(core::PromoId id, std::shared_ptr<IPromoHandler> handler) {
        handlers_[id] = std::move(handler);
    }
    IPromoHandler* GetHandler(core::PromoId id) const {
        auto it = handlers_.find(id);
        return it == handlers_.end() ? nullptr : it->second.get();
    }
    const std::map<core::PromoId, std::shared_ptr<IPromoHandler>>& Handlers() const { return handlers_; }

  private:
    std::map<core::PromoId, std::shared_ptr<IPromoHandler>> handlers_;
};

}  // namespace hw::shop
