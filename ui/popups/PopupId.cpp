/*
 * Maps popup ids to readable text, which the factory and the registry put into their error and
 * warning messages.
 */
#include "ui/popups/PopupId.h"

namespace hw::ui {

// The strings are written out separately from the enumerators, so renaming or adding a popup means
// editing both the enum and this switch. An enumerator without a case still compiles and is
// printed as its number.
std::string PopupIdName(PopupId id) {
    // There is no default case, which lets compilers that check enum switches warn about an
    // enumerator left out here.
    switch (id) {
        case PopupId::None:
            return "None";
        case PopupId::Shop:
            return "Shop";
        case PopupId::NotEnoughCoins:
            return "NotEnoughCoins";
        case PopupId::NotEnoughGems:
            return "NotEnoughGems";
        case PopupId::Confirm:
            return "Confirm";
        case PopupId::PersonInfo:
            return "PersonInfo";
        case PopupId::Goals:
            return "Goals";
        case PopupId::Achievement:
            return "Achievement";
        case PopupId::TrophyRoad:
            return "TrophyRoad";
        case PopupId::Customize:
            return "Customize";
        case PopupId::BuyArea:
            return "BuyArea";
        case PopupId::BuyFurniture:
            return "BuyFurniture";
        case PopupId::Settings:
            return "Settings";
        case PopupId::RateUs:
            return "RateUs";
        case PopupId::DailyReward:
            return "DailyReward";
        case PopupId::RetroPack:
            return "RetroPack";
        case PopupId::HotOffer:
            return "HotOffer";
        case PopupId::LowCashOffer:
            return "LowCashOffer";
        case PopupId::AdBlocker:
            return "AdBlocker";
        case PopupId::AdsSkipTickets:
            return "AdsSkipTickets";
        case PopupId::Energy:
            return "Energy";
        case PopupId::Work:
            return "Work";
        case PopupId::Pets:
            return "Pets";
        case PopupId::Lose:
            return "Lose";
        case PopupId::UpgradeRoom:
            return "UpgradeRoom";
        case PopupId::PlotUpgrade:
            return "PlotUpgrade";
        case PopupId::Storage:
            return "Storage";
        case PopupId::RemoveGrowingPlotConfirm:
            return "RemoveGrowingPlotConfirm";
        case PopupId::FarmOrders:
            return "FarmOrders";
        case PopupId::PlotExpansionFlowers:
            return "PlotExpansionFlowers";
        case PopupId::PlotExpansionVegetables:
            return "PlotExpansionVegetables";
        case PopupId::FarmTutorialWelcome:
            return "FarmTutorialWelcome";
        case PopupId::FarmTutorialConclusion:
            return "FarmTutorialConclusion";
    }
    // Reached by values that match no case. The enum has a fixed 32-bit base, so any such number
    // can be held, for instance one read from data: 803 gives "803", while 804 gives
    // "PlotUpgrade". The cast is needed because a scoped enum does not convert to an integer by
    // itself.
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace hw::ui
