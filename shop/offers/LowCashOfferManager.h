#pragma once

#include <cstdint>
#include <memory>

#include "core/economy/ILowCashOffer.h"
#include "core/time/Timer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Task.h"
#include "shop/offers/LowCashOffersSettings.h"

namespace hw::ui {
class IPopupService;
class PopupHandle;
}  // namespace hw::ui

namespace hw::shop {

class ILowCashOfferShowCondition;
struct LowCashOffersSettings;

// The money pack a money-short purchase offers instead of its not-enough reaction, in three tiers. A take
// moves the next offer a tier up and rests the offer for PurchaseCooldownHours; a close moves it a tier
// down and rests it for CloseCooldownMinutes (the second chance). Saved in "LowCashOfferTimerExpiry" (the
// packed UTC instant), "LowCashOfferType" and "LowCashOffer_InSecondChance"; a stored value that does not
// read, or a rest further ahead than the longer cooldown, is logged and the offer starts over.
class LowCashOfferManager final : public core::ILowCashOffer, public platform::IDisposable {
  public:
    enum class OfferType : std::int32_t { Small = 0, Mid = 1, Big = 2 };

    static constexpr const char* kOfferTimerKey = "LowCashOfferTimerExpiry";
    static constexpr const char* kOfferTypeKey = "LowCashOfferType";
    static constexpr const char* kOfferInSecondChanceKey = "LowCashOffer_InSecondChance";

    using Inject = platform::Deps<ui::IPopupService, ILowCashOfferShowCondition>;
    LowCashOfferManager(std::shared_ptr<ui::IPopupService> popupService,
                        std::shared_ptr<ILowCashOfferShowCondition> showCondition);
    ~LowCashOfferManager() override;
    LowCashOfferManager(const LowCashOfferManager&) = delete;
    LowCashOfferManager& operator=(const LowCashOfferManager&) = delete;

    // For the grant step; absent before the container builds one.
    static LowCashOfferManager* Instance() { return s_instance; }

    // Loads the saved state and starts the one-second second-chance check.
    void Setup();
    void Dispose() override;

    bool TryShowOffer() override;
    // The tier of CurrentOfferType, or nullptr when the settings do not offer it.
    const LowCashOfferData* GetCurrentOfferData() const;
    void OnOfferPurchased();
    void OnOfferClosedWithoutPurchase();
    void ResetPopupState();

    // Writes the expiry and the tier (the grant step uses it while no manager exists).
    static void SaveState(platform::DateTime expiryUtc, OfferType offerType);
    // Mid after the small tier, Big after any other.
    static OfferType GetNextOfferType(const LowCashOfferData& data);

    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const { return canBeShown_.AsReadOnly(); }
    OfferType CurrentOfferType() const { return currentOfferType_; }
    static const LowCashOffersSettings& Settings();
    bool IsCooldownExpired() const { return cooldownTimer_.IsExpired(); }
    platform::DateTime CooldownExpiryUtc() const { return cooldownTimer_.ExpiryUtc(); }

  private:
    void LoadState();
    void StartOver();
    void SaveInstance() const;
    void UpdateCanBeShown();
    platform::Task<> ShowOfferAsync(LowCashOfferData data);

    static inline LowCashOfferManager* s_instance = nullptr;
    std::shared_ptr<ui::IPopupService> popupService_;
    std::shared_ptr<ILowCashOfferShowCondition> showCondition_;
    OfferType currentOfferType_ = OfferType::Mid;
    core::Timer cooldownTimer_;
    platform::ReactiveProperty<bool> canBeShown_{false};
    std::shared_ptr<ui::PopupHandle> activeHandle_;
    bool showing_ = false;
    platform::CompositeDisposable disposables_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
