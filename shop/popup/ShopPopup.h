#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/ShopSectionType.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/popup/ShopPopupDependencies.h"
#include "shop/popup/SpecialOffersSectionPresenter.h"
#include "ui/popups/SceneCoveringPopup.h"

namespace hw::core {
class ICurrencySetupInPopup;
}
namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace hw::platform
namespace hw::services {
class IConfigService;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::shop {

class ShopSectionPresenter;
struct ShopSectionsOrderConfig;

// The offer kinds of the special-offers section, in the order their cards are made.
struct ShopSpecialOffers {
    std::vector<SpecialOffersSectionPresenter::OfferPresenterFactory> offers;
};

// The shop: one scrolling list of sections whose cards are made on the first opening, brought up to date
// and played in on every opening. The four movable sections follow the remote order; the ticket and
// energy sections keep their places. It keeps no state of its own: each section reads and writes its
// services.
class ShopPopup : public ui::SceneCoveringPopup {
  public:
    // Authored.
    platform::ScrollRect* scrollRect = nullptr;
    platform::VerticalLayoutGroup* scrollRectContentGroup = nullptr;
    platform::GameObject* energySection = nullptr;
    platform::RectTransform* energyContainer = nullptr;
    platform::RectTransform* rvSection = nullptr;
    platform::RectTransform* rvContainer = nullptr;
    platform::RectTransform* offersSection = nullptr;
    platform::RectTransform* offersContainer = nullptr;
    platform::RectTransform* moneySection = nullptr;
    platform::RectTransform* moneyContainer = nullptr;
    platform::RectTransform* hardCurrencySection = nullptr;
    platform::RectTransform* hardCurrencyContainer = nullptr;
    platform::RectTransform* adsSkipTicketsSection = nullptr;
    platform::RectTransform* adsSkipTicketsContainer = nullptr;
    core::ICurrencySetupInPopup* currencySetupInPopup = nullptr;
    platform::Button* CloseButton = nullptr;
    ui::UIToolTipView* toolTip = nullptr;
    ui::PopupManager* popupManager = nullptr;  // the one that shows it

    ~ShopPopup() override;

    using Inject = platform::Deps<services::IConfigService, ShopPopupDependencies, ShopSpecialOffers>;
    void Construct(std::shared_ptr<services::IConfigService> configService,
                   std::shared_ptr<ShopPopupDependencies> dependencies,
                   std::shared_ptr<ShopSpecialOffers> specialOffers);

    bool IsInitialized() const { return isInitialized_; }
    // Makes the sections once.
    void Initialize();
    // Every section brought up to date, the list at its top, the entrance played again.
    void RefreshPopup();
    // The section at the top of the list (as far as the list goes); any other value does nothing.
    void ScrollTo(core::ShopSectionType type);
    void SmoothScrollTo(core::ShopSectionType type, float duration, std::function<void()> callback);
    // The section the list was last sent to; empty after a refresh.
    std::optional<core::ShopSectionType> ScrolledTo() const { return scrolledTo_; }
    // The section order of a config; a missing or empty order changes nothing.
    void ApplySectionsOrder(const ShopSectionsOrderConfig& config);

    template <class T>
    T* GetPresenter() const {
        for (const auto& presenter : presenters_)
            if (auto* typed = dynamic_cast<T*>(presenter.get())) return typed;
        return nullptr;
    }
    const ShopPopupDependencies& Dependencies() const { return dependencies_; }

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::RectTransform* SectionRoot(core::ShopSectionType type) const;
    // Where the content sits with the section at the top, or nothing for no such section.
    std::optional<float> ScrollOffset(core::ShopSectionType type);
    void RefreshLayout();
    void OnPopupShown();

    std::shared_ptr<services::IConfigService> configService_;
    std::shared_ptr<ShopSpecialOffers> specialOffers_;
    ShopPopupDependencies dependencies_;
    std::vector<std::unique_ptr<ShopSectionPresenter>> presenters_;
    platform::CompositeDisposable disposables_;
    platform::CompositeDisposable lifetimeDisposables_;
    bool isInitialized_ = false;
    std::optional<core::ShopSectionType> scrolledTo_;
    EventId openId_ = 0;
};

}  // namespace hw::shop
