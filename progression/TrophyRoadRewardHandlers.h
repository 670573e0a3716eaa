#pragma once

#include <memory>
#include <vector>

#include "core/progression/TrophyRoadRewardPayloads.h"
#include "platform/runtime/Inject.h"
#include "progression/TrophyRoadRewardHandlerBase.h"

namespace hw::core {
class HardCurrencyController;
class IGrowObjectUnlocks;
class INewCultureBadge;
class MoneyController;
}  // namespace hw::core

namespace hw::services {
class AdsSkipTicketsController;
}

namespace hw::progression {

class GlobalFarmProgressionService;
class TrophyRoadWorksContainer;

// The nine handlers, one per payload kind. The unlock sound is SoundContainer.UnlockTrophyRoadFeature.

class MoneyRewardHandler final : public TrophyRoadRewardHandlerBase<core::MoneyRewardPayload> {
  public:
    static constexpr const char* kPlacement = "trophy_reward";
    using Inject = platform::Deps<core::MoneyController>;
    explicit MoneyRewardHandler(std::shared_ptr<core::MoneyController> money = nullptr)
        : money_(std::move(money)) {}

  protected:
    void Process(const core::MoneyRewardPayload& payload, platform::Vector3 pos, bool isScenePos) override;

  private:
    std::shared_ptr<core::MoneyController> money_;
};

class HardCurrencyRewardHandler final : public TrophyRoadRewardHandlerBase<core::HardCurrencyRewardPayload> {
  public:
    using Inject = platform::Deps<core::HardCurrencyController>;
    explicit HardCurrencyRewardHandler(std::shared_ptr<core::HardCurrencyController> hardCurrency = nullptr)
        : hardCurrency_(std::move(hardCurrency)) {}

  protected:
    void Process(const core::HardCurrencyRewardPayload& payload, platform::Vector3 pos,
                 bool isScenePos) override;

  private:
    std::shared_ptr<core::HardCurrencyController> hardCurrency_;
};

class TicketsRewardHandler final : public TrophyRoadRewardHandlerBase<core::TicketsRewardPayload> {
  public:
    using Inject = platform::Deps<services::AdsSkipTicketsController>;
    explicit TicketsRewardHandler(std::shared_ptr<services::AdsSkipTicketsController> tickets = nullptr)
        : tickets_(std::move(tickets)) {}

  protected:
    void Process(const core::TicketsRewardPayload& payload, platform::Vector3 pos, bool isScenePos) override;

  private:
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
};

// The second to fifth houses are opened by the controller's SetupNewHouse, so their features are skipped
// here; every other feature (the sixth house's too) unlocks now.
class FeatureUnlockRewardHandler final
    : public TrophyRoadRewardHandlerBase<core::FeatureUnlockRewardPayload> {
  protected:
    void Process(const core::FeatureUnlockRewardPayload& payload, platform::Vector3 pos,
                 bool isScenePos) override;
};

class WorkTypeRewardHandler final : public TrophyRoadRewardHandlerBase<core::WorkTypeRewardPayload> {
  public:
    using Inject = platform::Deps<TrophyRoadWorksContainer>;
    explicit WorkTypeRewardHandler(std::shared_ptr<TrophyRoadWorksContainer> works = nullptr)
        : works_(std::move(works)) {}

  protected:
    void Process(const core::WorkTypeRewardPayload& payload, platform::Vector3 pos, bool isScenePos) override;

  private:
    std::shared_ptr<TrophyRoadWorksContainer> works_;
};

// The clothes and furniture catalogues read the claimed lists themselves.
class ClothesRewardHandler final : public TrophyRoadRewardHandlerBase<core::ClothesRewardPayload> {
  protected:
    void Process(const core::ClothesRewardPayload&, platform::Vector3, bool) override {}
};
class FurnitureSkinRewardHandler final
    : public TrophyRoadRewardHandlerBase<core::FurnitureSkinRewardPayload> {
  protected:
    void Process(const core::FurnitureSkinRewardPayload&, platform::Vector3, bool) override {}
};

// One more plot of the type for the farm to set up.
class FarmPlotRewardHandler final : public TrophyRoadRewardHandlerBase<core::FarmPlotRewardPayload> {
  public:
    explicit FarmPlotRewardHandler(std::shared_ptr<GlobalFarmProgressionService> farmProgression = nullptr)
        : farmProgression_(std::move(farmProgression)) {}

  protected:
    void Process(const core::FarmPlotRewardPayload& payload, platform::Vector3 pos, bool isScenePos) override;

  private:
    std::shared_ptr<GlobalFarmProgressionService> farmProgression_;
};
// The crop becomes plantable and the house's farm button flags it; None only plays the sound.
class FarmCropRewardHandler final : public TrophyRoadRewardHandlerBase<core::FarmCropRewardPayload> {
  public:
    FarmCropRewardHandler(std::shared_ptr<core::IGrowObjectUnlocks> growObjects = nullptr,
                          std::shared_ptr<core::INewCultureBadge> newCultureBadge = nullptr)
        : growObjects_(std::move(growObjects)), newCultureBadge_(std::move(newCultureBadge)) {}

  protected:
    void Process(const core::FarmCropRewardPayload& payload, platform::Vector3 pos, bool isScenePos) override;

  private:
    std::shared_ptr<core::IGrowObjectUnlocks> growObjects_;
    std::shared_ptr<core::INewCultureBadge> newCultureBadge_;
};

// What the handlers grant through; a missing service leaves its rewards ungranted.
struct TrophyRoadRewardServices {
    std::shared_ptr<core::MoneyController> money;
    std::shared_ptr<core::HardCurrencyController> hardCurrency;
    std::shared_ptr<services::AdsSkipTicketsController> tickets;
    std::shared_ptr<TrophyRoadWorksContainer> works;
    std::shared_ptr<GlobalFarmProgressionService> farmProgression;
    std::shared_ptr<core::IGrowObjectUnlocks> growObjects;
    std::shared_ptr<core::INewCultureBadge> newCultureBadge;
};

// All nine in the processor's order: Money, HardCurrency, Tickets, FeatureUnlock, WorkType, Clothes,
// FurnitureSkin, FarmPlot, FarmCrop.
std::vector<std::shared_ptr<ITrophyRoadRewardHandler>> CreateTrophyRoadRewardHandlers(
    TrophyRoadRewardServices services);

}  // namespace hw::progression
