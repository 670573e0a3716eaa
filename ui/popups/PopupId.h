#pragma once

#include <cstdint>
#include <string>

namespace hw::ui {

// Every popup the popup service can show, numbered by feature area in hundreds. The numbers are shared
// by all subsystems (scene data carries them too).
enum class PopupId : std::int32_t {
    None = 0,
    Shop = 100,
    NotEnoughCoins = 101,
    NotEnoughGems = 102,
    Confirm = 200,
    PersonInfo = 201,
    Goals = 300,
    Achievement = 301,
    TrophyRoad = 302,
    Customize = 400,
    BuyArea = 401,
    BuyFurniture = 402,
    Settings = 500,
    RateUs = 501,
    DailyReward = 502,
    RetroPack = 503,
    HotOffer = 600,
    LowCashOffer = 601,
    AdBlocker = 602,
    AdsSkipTickets = 603,
    Energy = 700,
    Work = 701,
    Pets = 702,
    Lose = 703,
    UpgradeRoom = 704,
    PlotUpgrade = 804,
    Storage = 805,
    RemoveGrowingPlotConfirm = 806,
    FarmOrders = 807,
    PlotExpansionFlowers = 808,
    PlotExpansionVegetables = 809,
    FarmTutorialWelcome = 810,
    FarmTutorialConclusion = 811,
};

// The member name ("Shop"); a number without a name is written as the number.
std::string PopupIdName(PopupId id);

}  // namespace hw::ui
