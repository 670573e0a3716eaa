/*
 * Maps each ad source to the text analytics receives, returned as a view of a string literal,
 * which stays valid for the whole run.
 */
#include "services/ads/AdsSource.h"

namespace hw::services {

std::string_view AnalyticsString(AdsSource source) {
    switch (source) {
        case AdsSource::Quiz:
            return "quiz";
        case AdsSource::BoostIncome:
            return "boost_income";
        case AdsSource::Furniture:
            return "furniture";
        case AdsSource::Cloth:
            return "cloth";
        case AdsSource::Pet:
            return "pet";
        case AdsSource::PersonStat:
            return "person_stat";
        case AdsSource::WorkTaskSkip:
            return "work_task_skip";
        case AdsSource::Question:
            return "question";
        case AdsSource::Hazard:
            return "hazard";
        case AdsSource::EnergyReward:
            return "energy_reward";
        case AdsSource::InteractiveObjectUpgrade:
            return "interactive_object_upgrade";
        case AdsSource::ShopRvSection:
            return "shop_rv_section";
        // The text differs from the enumerator's name here, so it can't be derived from the name.
        case AdsSource::WorkTaskX2:
            return "job_x2";
        case AdsSource::NotEnoughFlow:
            return "diamonds_nef";
        case AdsSource::AdOffer:
            return "ad_offer";
        case AdsSource::FarmPlotGrowSkip:
            return "farm_plot_grow_skip";
    }
    // Reached only by a number cast from outside the enumeration, such as 16. With no default
    // case, compilers can warn when a new source lacks its text.
    return "unknown";
}

}  // namespace hw::services
