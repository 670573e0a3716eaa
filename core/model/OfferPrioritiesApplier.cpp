/*
 * Builds the two built-in tables that pair offers with priority numbers. Both hold the same
 * sixteen pairs and the same limit of five and differ only in the order of their rows, so a
 * changed number usually has to be changed twice. Each call returns a fresh Config that the caller
 * may alter or move from.
 */
#include "core/model/OfferPrioritiesApplier.h"

namespace hw::core {

// Rows run from the highest number to the lowest, with variants of one offer one apart, such as
// 1400 down to 1396 for the house offers. WelcomePack4, HouseOffer7 and HouseOffer8 have no row.
OfferPrioritiesApplier::Config OfferPrioritiesApplier::Config::GetDefaultHudConfig() {
    return Config{5,
                  {{PromoId::WelcomePack, 1500},
                   {PromoId::WelcomePack2, 1499},
                   {PromoId::WelcomePack3, 1498},
                   {PromoId::HouseOffer2, 1400},
                   {PromoId::HouseOffer3, 1399},
                   {PromoId::HouseOffer4, 1398},
                   {PromoId::HouseOffer5, 1397},
                   {PromoId::HouseOffer6, 1396},
                   {PromoId::TrophyRoad, 1300},
                   {PromoId::PremiumJob, 1200},
                   {PromoId::RentX2, 1100},
                   {PromoId::MoreFieldsVegetables, 1050},
                   {PromoId::MoreFieldsFlowers, 1049},
                   {PromoId::RetroPack, 1000},
                   {PromoId::HotOffer, 900},
                   {PromoId::NoAds, 800}}};
}

OfferPrioritiesApplier::Config OfferPrioritiesApplier::Config::GetDefaultShopConfig() {
    // These rows are not sorted by number: NoAds comes first with 800, ahead of WelcomePack with
    // 1500.
    return Config{5,
                  {{PromoId::NoAds, 800},
                   {PromoId::WelcomePack, 1500},
                   {PromoId::WelcomePack2, 1499},
                   {PromoId::WelcomePack3, 1498},
                   {PromoId::HouseOffer2, 1400},
                   {PromoId::HouseOffer3, 1399},
                   {PromoId::HouseOffer4, 1398},
                   {PromoId::HouseOffer5, 1397},
                   {PromoId::HouseOffer6, 1396},
                   {PromoId::RentX2, 1100},
                   {PromoId::PremiumJob, 1200},
                   {PromoId::TrophyRoad, 1300},
                   {PromoId::HotOffer, 900},
                   {PromoId::RetroPack, 1000},
                   {PromoId::MoreFieldsVegetables, 1050},
                   {PromoId::MoreFieldsFlowers, 1049}}};
}

}  // namespace hw::core
