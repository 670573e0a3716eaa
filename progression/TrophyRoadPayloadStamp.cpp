/*
 * Builds a short text key for the reward in one tier of a road point. Compute takes the tier's
 * payload, lets a visitor find its concrete kind, and joins the type name with one number read
 * from that kind, such as an amount, an enum value or a list size.
 */
#include "progression/TrophyRoadPayloadStamp.h"

#include <type_traits>

#include "core/progression/TrophyRoadRewardItem.h"
#include "platform/runtime/TextFormat.h"

namespace hw::progression {

namespace {

template <class E>
long long Number(E value) {
    return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
}

std::string Of(const char* type, long long value) {
    return platform::Format("{0}:{1}", type, value);
}

}  // namespace

std::string TrophyRoadPayloadStamp::Compute(const core::TrophyRoadRewardItem* item, bool isPremium) {
    const core::ITrophyRoadRewardPayload* payload = item ? item->Payload(isPremium) : nullptr;
    if (!payload) return {};
    std::string stamp;
    // The branch is picked per payload type at compile time. A kind the visitor knows but no
    // branch handles leaves the stamp empty, so a new kind needs a branch here.
    const bool known = core::payload_detail::VisitKnown(*payload, [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        const char* type = p.TypeName();
        if constexpr (std::is_same_v<T, core::MoneyRewardPayload> ||
                      std::is_same_v<T, core::HardCurrencyRewardPayload> ||
                      std::is_same_v<T, core::TicketsRewardPayload>) {
            stamp = Of(type, p.amount);
        } else if constexpr (std::is_same_v<T, core::FeatureUnlockRewardPayload>) {
            stamp = Of(type, Number(p.featureType));
        } else if constexpr (std::is_same_v<T, core::WorkTypeRewardPayload>) {
            stamp = Of(type, Number(p.workType));
        } else if constexpr (std::is_same_v<T, core::ClothesRewardPayload>) {
            // Only the number of names goes in, so three clothes end in ":3" whichever they are.
            stamp = Of(type, static_cast<long long>(p.clothNames.size()));
        } else if constexpr (std::is_same_v<T, core::FurnitureSkinRewardPayload>) {
            stamp = Of(type, static_cast<long long>(p.skinIds.size()));
        } else if constexpr (std::is_same_v<T, core::FarmPlotRewardPayload>) {
            stamp = platform::Format("{0}:{1}:{2}", type, Number(p.plotFieldType), 1);
        } else if constexpr (std::is_same_v<T, core::FarmCropRewardPayload>) {
            stamp = Of(type, Number(p.growObjectType));
        }
    });
    // A kind the visitor does not know is stamped with its bare type name, without a number.
    return known ? stamp : std::string(payload->TypeName());
}

}  // namespace hw::progression
