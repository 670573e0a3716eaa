/*
 * Converts offer ids to and from text through one shared table, and uses the text-to-id direction
 * to read remote priority lists. Reading is all or nothing: the first bad entry stops it and its
 * reason goes into the error text.
 */
#include "core/model/PromoIdText.h"

#include <array>
#include <utility>

namespace hw::core {

namespace {

// None is left out on purpose of both lookups: it has no text and "None" does not parse. Keep the
// size equal to the number of rows, since a spare slot would be {None, ""} and make empty text
// parse as None.
constexpr std::array<std::pair<PromoId, std::string_view>, 19> kNames{{
    {PromoId::NoAds, "NoAds"},
    {PromoId::PremiumJob, "PremiumJob"},
    {PromoId::RetroPack, "RetroPack"},
    {PromoId::TrophyRoad, "TrophyRoad"},
    {PromoId::HotOffer, "HotOffer"},
    {PromoId::RentX2, "RentX2"},
    {PromoId::HouseOffer2, "HouseOffer2"},
    {PromoId::HouseOffer3, "HouseOffer3"},
    {PromoId::HouseOffer4, "HouseOffer4"},
    {PromoId::HouseOffer5, "HouseOffer5"},
    {PromoId::WelcomePack, "WelcomePack"},
    {PromoId::WelcomePack2, "WelcomePack2"},
    {PromoId::WelcomePack3, "WelcomePack3"},
    {PromoId::WelcomePack4, "WelcomePack4"},
    {PromoId::HouseOffer6, "HouseOffer6"},
    {PromoId::HouseOffer7, "HouseOffer7"},
    {PromoId::HouseOffer8, "HouseOffer8"},
    {PromoId::MoreFieldsFlowers, "MoreFieldsFlowers"},
    {PromoId::MoreFieldsVegetables, "MoreFieldsVegetables"},
}};

}  // namespace

std::string ToIdString(PromoId id) {
    for (const auto& [value, name] : kNames)
        if (value == id) return std::string(name);
    return {};
}

std::optional<PromoId> ToPromoId(std::string_view text) {
    for (const auto& [value, name] : kNames)
        if (name == text) return value;
    // These aliases work one way: "FarmFlowers" reads as MoreFieldsFlowers, which is written back
    // as "MoreFieldsFlowers".
    if (text == "FarmFlowers") return PromoId::MoreFieldsFlowers;
    if (text == "FarmVegetables") return PromoId::MoreFieldsVegetables;
    return std::nullopt;
}

bool ReadPromoPriorities(const nlohmann::json& list, std::vector<OfferPrioritiesApplier::Priority>& out,
                         std::string& error) {
    if (!list.is_array()) {
        error = "the list is not a list";
        return false;
    }
    // Entries collect here first, so a refusal at the third one leaves the caller's list as it
    // was.
    std::vector<OfferPrioritiesApplier::Priority> read;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            error = "an entry has no id name";
            return false;
        }
        const std::string name = entry["id"].get<std::string>();
        const std::optional<PromoId> id = ToPromoId(name);
        if (!id) {
            error = "Unknown PromoId string: " + name;
            return false;
        }
        // A missing priority counts as 0, but a present null, "5" or 2.5 is refused.
        const nlohmann::json priority = entry.value("priority", nlohmann::json(0));
        if (!priority.is_number_integer()) {
            error = "the priority of " + name + " is not a whole number";
            return false;
        }
        // Order is kept and repeats are not merged: an id listed twice gives two entries.
        read.push_back({*id, priority.get<int>()});
    }
    out = std::move(read);
    return true;
}

}  // namespace hw::core
