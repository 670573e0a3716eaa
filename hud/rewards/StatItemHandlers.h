#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/model/StatType.h"

namespace hw::core {
class HardCurrencyController;
class MoneyController;
}  // namespace hw::core
namespace hw::people {
class AllPeopleDataContainer;
}
namespace hw::progression {
class EnergyController;
class TrophyRoadController;
}  // namespace hw::progression
namespace hw::services {
class AdsSkipTicketsController;
}

namespace hw::hud {

// The handler of one reward kind that credits one service: the money, money bundle, hard-currency,
// energy, ticket and trophy-score handlers.
class ServiceStatHandler final : public core::IStatItemHandler {
  public:
    using Credit = std::function<void(const core::StatHandlerParameters&)>;

    ServiceStatHandler(core::StatItemType type, Credit credit) : type_(type), credit_(std::move(credit)) {}

    core::StatItemType Type() const override { return type_; }
    void Apply(const core::StatHandlerParameters& parameters) override {
        if (credit_) credit_(parameters);
    }

  private:
    core::StatItemType type_;
    Credit credit_;
};

// A person stat (health, happiness, intellect) for the whole household in the house; outside the house
// the item is dropped.
class PersonStatHandler final : public core::IStatItemHandler {
  public:
    PersonStatHandler(core::StatItemType type, core::StatType statType,
                      std::shared_ptr<people::AllPeopleDataContainer> people)
        : type_(type), statType_(statType), people_(std::move(people)) {}

    core::StatItemType Type() const override { return type_; }
    core::StatType StatType() const { return statType_; }
    void Apply(const core::StatHandlerParameters& parameters) override;

  private:
    core::StatItemType type_;
    core::StatType statType_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
};

struct StatItemServices {
    std::shared_ptr<core::MoneyController> money;
    std::shared_ptr<core::HardCurrencyController> hardCurrency;
    std::shared_ptr<progression::EnergyController> energy;
    std::shared_ptr<services::AdsSkipTicketsController> tickets;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad;
    std::shared_ptr<people::AllPeopleDataContainer> people;
};

// The nine handlers, one per kind.
std::vector<std::shared_ptr<core::IStatItemHandler>> CreateStatItemHandlers(const StatItemServices& services);

}  // namespace hw::hud
