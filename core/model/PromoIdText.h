#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/OfferPrioritiesApplier.h"
#include "core/model/PromoId.h"

namespace hw::core {

// The text form of PromoId that remote lists use: its member name.
// NoAds to MoreFieldsVegetables; empty for None and for any other value.
std::string ToIdString(PromoId id);
// Exact, case-sensitive names, plus "FarmFlowers" and "FarmVegetables"; nothing for any other text
// ("None" included).
std::optional<PromoId> ToPromoId(std::string_view text);

// A remote list of {"id": NAME, "priority": N} pairs, read whole: false, with the reason, when one entry
// is not such a pair or names no offer (the list then keeps nothing of it).
bool ReadPromoPriorities(const nlohmann::json& list, std::vector<OfferPrioritiesApplier::Priority>& out,
                         std::string& error);

}  // namespace hw::core
