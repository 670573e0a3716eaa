#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Task.h"
#include "shop/promo/IPromoHandler.h"
#include "shop/promo/PromoCarouselConfig.h"
#include "shop/triggers/IPopupScenario.h"

namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class IConfigService;
}
namespace hw::ui {
class BasePopup;
class IGameScreenViewGateway;
class PopupManager;
class ScenePopups;
}  // namespace hw::ui

namespace hw::shop {

class MoreFieldsPlotExpansionPromoHandler;

// What fills the carousel's registry with a handler for each offer kind.
class IPromoHandlers {
  public:
    virtual ~IPromoHandlers() = default;
    virtual void RegisterHandlers(PromoRegistry& registry) = 0;
};

// Once an application run, after the shop has opened and its cooldown ("PromoCarousel_LastShown_Time")
// has passed, a short chain of offer popups: the ones that can be shown now, by the configured
// priorities (one place for each group), at most the configured count, one after the other through the
// popup queue. The chain ends as soon as an offer it showed is taken; its end marks the cooldown.
class PromoCarouselScenario final : public IPopupScenario {
  public:
    static constexpr const char* kPrefsKeyLastShownTime = "PromoCarousel_LastShown_Time";
    static constexpr float kPopupSequenceDelaySeconds = 0.1f;

    using Inject =
        platform::Deps<progression::TrophyRoadController, services::IConfigService, ui::PopupManager,
                       ui::IGameScreenViewGateway, IPromoHandlers, ui::ScenePopups>;
    // The numbered popups (the field expansions') open through `scenePopups`, in the scene's container.
    PromoCarouselScenario(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                          std::shared_ptr<services::IConfigService> config,
                          std::shared_ptr<ui::PopupManager> popups,
                          std::shared_ptr<ui::IGameScreenViewGateway> hudViews,
                          std::shared_ptr<IPromoHandlers> handlers,
                          std::shared_ptr<ui::ScenePopups> scenePopups = nullptr);
    ~PromoCarouselScenario() override;

    void Initialize() override;
    platform::Observable<PopupRequest> RequestStream() const override { return requests_; }
    bool TryExecuteScenario() override;
    void Dispose() override;

    void SetConfig(const PromoCarouselConfig& config);
    // A config no longer starts the chain by itself: only TryTriggerCarousel does (the farm asks once its
    // intro and tutorial are over, so no chain opens over them).
    void TriggerOnlyWhenAsked() { triggerOnConfig_ = false; }
    void TryTriggerCarousel();
    bool IsFeatureUnlocked() const;

    // The chain this run picked (tests and the debug panel look at it).
    const std::vector<core::PromoId>& ActivePromoSequence() const { return activePromoSequence_; }
    // A new application run (tests).
    static void ResetRunFlag() { startedThisRun_ = false; }

  private:
    bool IsCooldownPassed() const;
    void MarkCooldown() const;
    void StartSequence();
    void ShowNextInChain();
    void EndChain();
    void OnPopupClosed();
    // The step's popup is up: the HUD takes touches again, the first step marks the cooldown, and the
    // popup's close moves the chain on.
    void OnStepShown(ui::BasePopup& popup);
    void WatchPurchase(IPromoHandler& handler);
    platform::Task<> ShowMoreFieldsPlotExpansionAsync(MoreFieldsPlotExpansionPromoHandler* handler);
    void BeginHudInputBlock();
    void EndHudInputBlock();

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<services::IConfigService> configService_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<ui::IGameScreenViewGateway> hudViews_;
    std::shared_ptr<IPromoHandlers> handlers_;
    std::shared_ptr<ui::ScenePopups> scenePopups_;
    std::optional<PromoCarouselConfig> config_;
    PromoRegistry promoRegistry_;
    std::vector<core::PromoId> activePromoSequence_;
    std::int32_t currentSequenceIndex_ = -1;
    bool isInterruptedByPurchase_ = false;
    bool hudInputBlocked_ = false;
    bool triggerOnConfig_ = true;
    platform::Subject<PopupRequest> requests_;
    platform::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    static inline bool startedThisRun_ = false;
};

}  // namespace hw::shop
