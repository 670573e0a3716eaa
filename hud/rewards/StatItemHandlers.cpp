/*
 * Turns a reward item into a credit on the service or people it belongs to. CreateStatItemHandlers
 * builds the handlers, and each one reports its kind through Type() and pays out in Apply().
 * Service rewards share one class and differ only in the callback they hold, while person stats
 * have their own class because they change and save a record for each household member. A missing
 * service leaves its handler in the list, but applying it does nothing.
 */
#include "hud/rewards/StatItemHandlers.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "hud/PersonDataButtonView.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonStatsData.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"

namespace hw::hud {

using core::StatHandlerParameters;
using core::StatItemType;

void PersonStatHandler::Apply(const StatHandlerParameters& parameters) {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    // Returns before the flight as well, so no icons play when there is no household to credit.
    if (household == nullptr || !people_) return;
    for (int id : household->GetAllHousePeopleIds()) {
        auto container = people_->GetPersonDataContainer(id);
        std::shared_ptr<people::AllPersonData> data = container ? container->AllPersonData() : nullptr;
        // A person without a record or stats is skipped; the others are still credited.
        if (!data || !data->personStatsData) continue;
        // Everyone gets the full amount, not a share: Amount 5 with three people adds 5 to each.
        data->personStatsData->AddStat(statType_, parameters.Amount);
        // Saved inside the loop, straight after the change, because each person has a separate
        // record.
        people_->SavePersonData(id, data);
    }
    // The icons fly into the person button.
    FlyStatIntoPersonButton(statType_, parameters.Amount, parameters.FromPos, parameters.IsScenePos);
}

std::vector<std::shared_ptr<core::IStatItemHandler>> CreateStatItemHandlers(
    const StatItemServices& services) {
    std::vector<std::shared_ptr<core::IStatItemHandler>> handlers;
    // Captures the local list by reference, so it must not outlive this function; the credits
    // passed to it are moved into the handlers and do.
    const auto add = [&handlers](StatItemType type, ServiceStatHandler::Credit credit) {
        handlers.push_back(std::make_shared<ServiceStatHandler>(type, std::move(credit)));
    };
    // Captures a copy of the shared pointer, which keeps the controller alive as long as a handler
    // holds the callback. Money and MoneyBundle each get their own copy of this callback, so both
    // kinds are credited alike.
    const auto money = [m = services.money](const StatHandlerParameters& p) {
        if (m) m->AddMoney(p.Placement, p.Amount, p.FromPos, p.IsScenePos, p.ToPoint);
    };
    add(StatItemType::Money, money);
    add(StatItemType::MoneyBundle, money);
    // The gems always land on the HUD icon.
    add(StatItemType::HardCurrency, [h = services.hardCurrency](const StatHandlerParameters& p) {
        if (h) h->Add(p.Amount, p.FromPos, p.IsScenePos);
    });
    add(StatItemType::Energy, [e = services.energy](const StatHandlerParameters& p) {
        if (e) e->AddEnergy(p.Amount, p.FromPos, p.IsScenePos, p.ToPoint);
    });
    add(StatItemType::AdsSkipTickets, [t = services.tickets](const StatHandlerParameters& p) {
        if (t) t->AddTickets(p.Amount, p.FromPos, p.IsScenePos, p.ToPoint);
    });
    // A trophy-score item is a reward like the others: the score is added and saved, then its flight plays
    // (as a story goal's claim does), rather than the flight alone.
    add(StatItemType::TrophyScore, [r = services.trophyRoad](const StatHandlerParameters& p) {
        // A zero or negative amount stops here, so neither the score nor the flight is touched.
        if (!r || p.Amount <= 0) return;
        r->AddTrophyScore(p.Amount, true);
        r->AddTrophyScoreVisual(p.Amount, p.FromPos, p.IsScenePos, nullptr);
    });
    // The three person handlers share one people container and differ only in the item kind and
    // the stat they raise.
    handlers.push_back(std::make_shared<PersonStatHandler>(StatItemType::HealthStat, core::StatType::Health,
                                                           services.people));
    handlers.push_back(std::make_shared<PersonStatHandler>(StatItemType::HappinessStat,
                                                           core::StatType::Happiness, services.people));
    handlers.push_back(std::make_shared<PersonStatHandler>(StatItemType::IntellectStat,
                                                           core::StatType::Intellect, services.people));
    return handlers;
}

}  // namespace hw::hud
